/*
 * Plays through the research menu in a sandboxed game: starting a research, letting it run out,
 * finishing it for gems and watching the production rate. Taps go through the driver, time moves
 * only as the tests advance it, and results are read both from the screen's texts and from the
 * Upgrades held by the Client. Knowledge production links the tests, as a research gets nowhere
 * without it and a placed library supplies it.
 */
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "net/commands/PlayerSessionData.h"
#include "support/game/Sandbox.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/research/UpgradeButton.h"
#include "ui/shell/research/UpgradeMenu.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using testing::HasSubstr;

Upgrades& upgrades() {
    return Client::Instance().Upgrades;
}

TEST(ResearchMenu, AResearchWaitsForKnowledgeThenRunsToItsEndAndOpensWhatFollows) {
    Sandbox game;
    // With no knowledge coming in the research can be chosen but never ends, hence the "forever"
    // text and a finish button that refuses the tap.
    Client::Instance().Inventory.GetResourceInfo("Knowledge").Production = 0;
    game.Driver.Tap("ActionMenu/UpgradeButton");
    EXPECT_THROW(game.Driver.Tap("Locked Upgrade: Quarry1"), std::runtime_error);
    game.Driver.Tap("Upgrade: Scouting1");
    EXPECT_EQ(Sandbox::TextOf("TimeRemainingValue"), Localize("Label Forever"));
    EXPECT_THROW(game.Driver.Tap("CompleteNowButton"), std::runtime_error);

    Sandbox::Place("Library1");
    game.Driver.Advance(1);
    EXPECT_THAT(Sandbox::TextOf("TimeRemainingValue"), testing::MatchesRegex("0:0[0-9]:[0-9][0-9]"));
    // The pattern above allows at most 0:09:59, so an hour is ample for the research to end.
    game.Driver.Advance(3600);
    EXPECT_TRUE(upgrades().IsResearched("Scouting1"));
    EXPECT_THAT(Sandbox::TextOf("NoUpgradeText"), HasSubstr("Scouting"));

    // Whatever can be started comes first, and each half runs from cheap to dear.
    std::vector<std::pair<bool, int64_t>> order;
    // Pairs compare by their first member and then by the second, and false sorts before true:
    // (false, 50), (false, 200), (true, 10) is in order although the locked row is the cheapest.
    for (const UpgradeButton* row : UIManager::Instance->UpgradeMenu->Content->Rows())
        order.emplace_back(row->Object().Name.starts_with("Locked"), row->UpgradeDefinition->Cost);
    EXPECT_TRUE(std::ranges::is_sorted(order));

    EXPECT_TRUE(Sandbox::IsShown("Upgrade: Quarry1/NewBadge"));
    game.Driver.Tap("Upgrade: Quarry1");
    EXPECT_FALSE(Sandbox::IsShown("Upgrade: Quarry1/NewBadge"));
    EXPECT_EQ(upgrades().UpgradeBeingResearched->Id, "Quarry1");
}

TEST(ResearchMenu, FinishingAtOnceCostsTheGemsShownOrOffersMore) {
    Sandbox game;
    Sandbox::Research("Sawmill1");
    Sandbox::Place("Library1");
    game.Driver.Advance(1);
    game.Driver.Tap("ActionMenu/UpgradeButton");
    game.Driver.Tap("Upgrade: Library2");
    game.Driver.Tap("CompleteNowButton");
    EXPECT_TRUE(Sandbox::IsShown("UpsellDialog"));
    EXPECT_FALSE(upgrades().IsResearched("Library2"));

    game.EditRecord([](PlayerSessionData& record) { record.GemCount = 100; });
    game.Driver.Advance(1);
    // The menu is opened again after the edit, but Library2 is not chosen again: the research
    // begun before is still the one on offer.
    game.Driver.Tap("ActionMenu/UpgradeButton");
    const std::string offer = Sandbox::TextOf("CompleteNowButtonText");
    game.Driver.Tap("CompleteNowButton");
    EXPECT_TRUE(upgrades().IsResearched("Library2"));
    // The gems are counted after a restart, so the payment must have reached the saved record. If
    // 40 of the 100 are left, the button must have offered 60.
    game.Restart();
    EXPECT_EQ(offer, Localize("Format Complete Now For X", 100 - Sandbox::Held("Gem")));
}

TEST(ResearchMenu, TheRateKeepsItsBoostWhenAResearchEnds) {
    Sandbox game;
    game.EditRecord([](PlayerSessionData& record) { record.ItemMap = R"({"ResearchBoost3":1})"; });
    Sandbox::Place("Library1");
    for (const char* button : {"ItemsButton", "ItemEntry: ResearchBoost3", "UseButton", "ResourceScreen/CloseButton"})
        game.Driver.Tap(button);
    game.Driver.Advance(1);
    game.Driver.Tap("ActionMenu/UpgradeButton");
    // Production holds the rate without the boost, while the menu shows it doubled: 5 in the
    // inventory reads as 10 on the screen.
    const int64_t plain = Client::Instance().Inventory.GetResourceInfo("Knowledge").Production;
    const std::string boosted = Localize("Format Resources Increased Per Second", 2 * plain);
    EXPECT_EQ(Sandbox::TextOf("UpgradeMenu/ProductionAmount"), boosted);

    game.Driver.Tap("Upgrade: Scouting1");
    game.Driver.Advance(600);
    ASSERT_TRUE(upgrades().IsResearched("Scouting1"));
    EXPECT_EQ(Sandbox::TextOf("UpgradeMenu/ProductionAmount"), boosted);
}

} // namespace
} // namespace Game
