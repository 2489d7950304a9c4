/*
 * Drives the inventory screen by simulated taps in a sandboxed game and reads the outcome from the
 * widgets. Both screen tests start their own Sandbox and stock it with HoldPlenty before the tap
 * on ItemsButton that opens the rows they look at. The last test opens no screen: it makes one
 * StatWidget by itself and compares its text after each setter.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "engine/canvas/Inspector.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ResourceBar.h"
#include "ui/shell/resources/ResourceScreen.h"
#include "ui/shell/resources/ResourceScreenEntry.h"
#include "ui/shell/resources/StatWidget.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

std::string resourcesInHud() {
    std::vector<std::string> ids;
    // Slots that are switched off are skipped and the rest keep their order, so one string checks
    // both which resources are pinned and where.
    for (const LiveResourceWidget* slot : UIManager::Instance->ResourceBar->Resources)
        if (slot->IsActiveSelf())
            ids.push_back(slot->Resource()->Id);
    return Text::Join(ids, " ");
}

TEST(InventoryScreen, PinsReachTheHudInOrderAndOutliveARestart) {
    Sandbox game;
    Sandbox::HoldPlenty(50);
    game.Driver.Tap("ItemsButton");
    // Each row carries on from the bar the row before it left, and a second tap on the same pin
    // takes it off. Rope and Planks join at the end but Stone comes in ahead of Food, so the order
    // is not simply that of the taps.
    const std::pair<std::string, std::string> taps[] = {{"Stone", "Stone Food Grass"}, {"Stone", "Food Grass"},
        {"Rope", "Food Grass Rope"}, {"Rope", "Food Grass"}, {"Food", "Grass"}, {"Planks", "Grass Planks"}};
    for (const auto& [resource, pinned] : taps) {
        game.Driver.Tap("ResourceEntry: " + resource + "/PinButton");
        EXPECT_EQ(resourcesInHud(), pinned) << resource;
    }
    EXPECT_EQ(Sandbox::TextOf("ResourceEntry: Planks/BarPositionText"), "2");
    EXPECT_FALSE(Sandbox::IsShown("ResourceEntry: Food/BarPositionText"));

    game.Restart();
    EXPECT_EQ(resourcesInHud(), "Grass Planks");
}

TEST(InventoryScreen, ManufacturedGoodsStandUnderAHeaderOfTheirOwn) {
    Sandbox game;
    game.Driver.Tap("ItemsButton");
    EXPECT_FALSE(Sandbox::IsShown("ManufacturedHeader"));
    game.Driver.Back();

    Sandbox::HoldPlenty(50);
    game.Driver.Tap("ItemsButton");
    // Y grows downwards, so natural resources, which stand above the header, have the smaller
    // value.
    const auto top = [](const SceneObject& object) { return object.Get<Element>()->ScreenRect().Y; };
    const float header = top(*Inspector::Find("ManufacturedHeader"));
    for (const ResourceScreenEntry* row : UIManager::Instance->ResourceScreen->ResourceContent->Rows()) {
        const ResourceDefinition& resource = *row->ResourceDefinition;
        EXPECT_EQ(top(row->Object()) < header, resource.Natural) << resource.Id;
        EXPECT_EQ(std::ranges::count_if(row->ReagentImageList, &Picture::IsActive), std::ssize(resource.ReagentList));
    }
}

TEST(StatWidget, SetsABonusApartFromItsBase) {
    Sandbox game;
    const Node node = Make<StatWidget>();
    StatWidget& stat = node.Get<StatWidget>();
    stat.BonusStatColor = Color::Hex(0x0A0B0C);
    const auto expect = [&stat](const std::string& figures, const char* labelKey) {
        EXPECT_EQ(stat.StatText->Text(), figures + " " + Localize(labelKey));
    };

    stat.SetDomainStat(3, 0);
    expect("3", "Label Domain Radius");
    stat.SetDomainStat(3, 1);
    expect("4 (3<color=#0A0B0C>+1</color>)", "Label Domain Radius");
    stat.SetAirshipCacheSize(10'000, 20'000);
    expect("30K (10K<color=#0A0B0C>+20K</color>)", "Label Airship Cache");
    // The last argument is a multiplier: 1.25 on 1200 gives 1500 and reads +25%. At 1 the plain
    // difference is shown instead, 11 - 10 = +1, or no bracket when total and base agree.
    stat.SetIncreasedMaxResource(ResourceTypes::Food, 1500, 1200, 1.25);
    expect("1500 (1200<color=#0A0B0C>+25%</color>)", "Label Increase Max Food");
    stat.SetIncreasedMaxResource(ResourceTypes::Food, 1500, 1500, 1);
    expect("1500", "Label Increase Max Food");
    stat.SetIncreasedMaxResource(ResourceTypes::Citizen, 11, 10, 1);
    expect("11 (10<color=#0A0B0C>+1</color>)", "Label Increase Max Citizens");

    stat.SetInputStat(ResourceDatabase::Instance().GetDefinitionById("Wood"), 6, /*isLastInput=*/false);
    EXPECT_EQ(stat.StatText->Text(), ",");
}

} // namespace
} // namespace Game
