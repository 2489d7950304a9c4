/*
 * Runs the screen that shows victory points, sells upgrades and leads to the next campaign. Each
 * time it is enabled, populateData hides the nested dialogs, reads both point figures from the
 * inventory and derives the level that the progress bar and the two lists depend on.
 * SetVictoryPoints and ShowOstrelLevelUp can also be called from outside while points are being
 * counted. The start button first finalizes the upgrades, and the callback of that call goes on to
 * a campaign or to the choice of island.
 */
#include "ui/dialogs/progression/OstrelProgressionScreen.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "ui/dialogs/progression/AddingVPDialog.h"
#include "ui/dialogs/progression/OstrelLevelUpDialog.h"
#include "ui/dialogs/progression/ProgressionItem.h"
#include "ui/dialogs/progression/StartingIslandDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveResourceWidget.h"
#include "ui/shell/widgets/TabArea.h"

namespace Game {

Node OstrelProgressionScreen::layout() {
    // Both columns belong to one pool, so a single Clear empties them together, and AddTo picks
    // the column for each row.
    Node lists = ListOf<ProgressionItem>(Column(Column().As(BIND(UpgradesContent)), Column().As(BIND(BonusesContent))));
    Node menu = Theme::Menu(Key{"Title Ostrel Progression"}, {}, levelCard(),
        Make<Game::TabArea>(Make<TabView>().As(BIND(UpgradesTab)), Make<TabView>().As(BIND(BonusesTab)))
            .As(BIND(TabArea))
            .Margin({0, 0, 0, -Theme::Gap}),
        Theme::ScrollArea(lists.As(BIND(upgradeItemPool))).As(BIND(ScrollRect)),
        Theme::PrimaryButton(Key{"Button Start Campaign"}, OnTap(&OstrelProgressionScreen::OnCampaignStart))
            .Named("StartButton"));
    // These lines need the menu to be built: TabArea and ScrollRect are null until the bindings
    // above have run.
    TabArea->ScrollRect = ScrollRect;
    TabArea->SelectedTabHeight = 68;
    TabArea->DeselectedTabHeight = 58;
    return Stack(std::move(menu), Make<Game::AddingVPDialog>().As(BIND(AddingVPDialog)).Hidden(),
        Make<Game::OstrelLevelUpDialog>().As(BIND(OstrelLevelUpDialog)).Hidden(),
        Make<Game::StartingIslandDialog>().As(BIND(StartingIslandDialog)).Hidden());
}

Node OstrelProgressionScreen::levelCard() {
    const AmountStyle large{.ShowMax = false, .IconSize = 44, .FontSize = 32};
    const AmountStyle small{.ShowMax = false, .IconSize = 28, .FontSize = 22};
    const auto purse = [](Key caption, Node amount) {
        return Column(Theme::Note(std::move(caption)), std::move(amount))
            .AlignItems(Align::Center)
            .Padding(6)
            .Background(Theme::Surfaces::Inset);
    };
    return Theme::Card(Row(Theme::SectionTitle(BIND(OstrelLevel)).FontSize(34).TextAlign(Align::Start).Grow(),
                           Theme::Note(BIND(NextLevel)), Make<ResourceWidget>(small).As(BIND(NextLevelVP)))
                           .Gap(Theme::SmallGap),
        Theme::ProgressBar(BIND(NextLevelFill), {}, Palette::Gold),
        Grid(2, purse(Key{"Label VP Current"}, Make<LiveResourceWidget>(large).As(BIND(CurrentVPAmount))),
            purse(Key{"Label VP Total"}, Make<ResourceWidget>(large).As(BIND(TotalVPAmount))))
            .Gap(8));
}

void OstrelProgressionScreen::OnEnable() {
    // Without Main the screen switches itself off before it touches the inventory or the
    // databases.
    if (Main::Instance)
        populateData();
    else
        SetActive(false);
}

void OstrelProgressionScreen::populateData() {
    AddingVPDialog->SetActive(false);
    OstrelLevelUpDialog->SetActive(false);
    StartingIslandDialog->SetActive(false);

    const ResourceDatabase& resources = ResourceDatabase::Instance();
    CurrentVPAmount->SetResource(resources.GetDefinitionById(ResourceIds::VictoryPoints));
    NextLevelVP->SetResource(resources.GetDefinitionById(ResourceIds::VictoryPoints));
    TotalVPAmount->SetResource(resources.GetDefinitionById(ResourceIds::TotalVictoryPoints));

    Inventory& inventory = Client::Instance().Inventory;
    // The level follows from this total alone; the points left to spend play no part in it.
    const int64_t totalVP = inventory.GetResourceInfo(ResourceIds::TotalVictoryPoints).Value();
    SetVictoryPoints(inventory.GetResourceInfo(ResourceIds::VictoryPoints).Value(), totalVP);
    populateUpgrades(OstrelProgressionDatabase::Instance().GetOstrelLevel(totalVP));

    // This runs at each enabling, so the links of the last visit are dropped before the tabs are
    // linked again.
    TabArea->ClearLinkedContent();
    TabArea->Link(*UpgradesTab, Localize("Label Upgrades"), UpgradesContent);
    TabArea->Link(*BonusesTab, Localize("Label Bonuses"), BonusesContent);
    TabArea->ShowActiveTabs();
    TabArea->SelectFirstTab(UpgradesTab);
    ScrollRect->ScrollToStart();
}

void OstrelProgressionScreen::populateUpgrades(int level) {
    // What can be bought keeps its order and comes first; the rest follows by the level that it needs.
    auto upgrades = OstrelProgressionDatabase::Instance().GetAllOstrelUpgradeDefinitions();
    // The sort key is the higher of the upgrade's level and the player's. At level 3, needs of 2,
    // 5, 1 and 4 give the keys 3, 5, 3 and 4, so the order becomes 2, 1, 4, 5. The sort must be
    // stable, or the two that tie at 3 could change places.
    std::ranges::stable_sort(
        upgrades, {}, [level](const auto& upgrade) { return std::max(upgrade->OstrelLevel, level); });

    upgradeItemPool->Clear();
    ProgressionItem* lastUpgrade = nullptr;
    ProgressionItem* lastBonus = nullptr;
    for (const auto& upgrade : upgrades) {
        // Whatever is neither an unlock nor research counts as a bonus, so a newly added type
        // would land under the second tab.
        const bool isBonus = upgrade->OstrelUpgradeType != OstrelUpgradeTypes::Unlock &&
                             upgrade->OstrelUpgradeType != OstrelUpgradeTypes::Research;
        ProgressionItem& item =
            upgradeItemPool->AddTo(isBonus ? *BonusesContent : *UpgradesContent, "OstrelUpgrade: " + upgrade->IdName);
        // The exchange records this row as the latest of its list and returns the one before it.
        // That is null just once per list, which marks the first row.
        const bool isFirstItem = !std::exchange(isBonus ? lastBonus : lastUpgrade, &item);
        item.SetDefinition(upgrade, level, isFirstItem);
    }
    // This has to wait until after the loop, since SetDefinition turns on the bottom border of
    // each row. A list without rows leaves its pointer null.
    for (ProgressionItem* last : {lastUpgrade, lastBonus})
        if (last)
            last->BottomBorder->SetActive(false);
}

void OstrelProgressionScreen::SetVictoryPoints(int64_t currentVP, int64_t totalVP) {
    const OstrelProgressionDatabase& database = OstrelProgressionDatabase::Instance();
    const int level = database.GetOstrelLevel(totalVP);
    CurrentVPAmount->SetValues(currentVP, currentVP);
    TotalVPAmount->SetValues(totalVP, totalVP);
    OstrelLevel->SetText(Localize("Format Ostrel Level X", level));

    const auto next = database.FindLevelAfter(level);
    // Suppose the next level needs a TotalVP of 500 with a DeltaVP of 200. A total of 350 leaves
    // 150 to go, so the bar is filled to (200 - 150) / 200 = 0.25. With no next level, remaining
    // is 0 and the bar is full, and the check on DeltaVP prevents a division by zero.
    const int64_t remaining = next ? next->TotalVP - totalVP : 0;
    NextLevelFill->FillAmount = next && next->DeltaVP > 0
                                    ? static_cast<float>(next->DeltaVP - remaining) / static_cast<float>(next->DeltaVP)
                                    : 1;
    NextLevel->SetText(Localize(remaining > 0 ? "Label Next Level" : "Label Max Level"));
    NextLevelVP->SetActive(remaining > 0);
    NextLevelVP->SetValues(remaining, 0);
}

// Leaves the figures on the screen itself as they are; those change through SetVictoryPoints.
void OstrelProgressionScreen::ShowOstrelLevelUp(int level) {
    OstrelLevelUpDialog->SetLevel(level);
}

void OstrelProgressionScreen::OnCampaignStart() {
    // No campaign starts here, because the next step depends on the manager's state once the
    // upgrades are final.
    OstrelProgressionManager::Instance().FinalizeUpgrades(
        UIManager::Instance->WaitForServer(Guard([this] { onUpgradesFinalized(); })));
}

void OstrelProgressionScreen::onUpgradesFinalized() {
    const OstrelProgressionManager& progression = OstrelProgressionManager::Instance();
    // As long as maps are locked there is no island to choose, so the campaign begins on island 1
    // at once.
    if (!progression.IsFeatureUnlocked(Features::Maps))
        return Main::Instance->StartNewCampaign(1);
    StartingIslandDialog->SetData(progression.GetFurthestMap());
    StartingIslandDialog->SetActive(true);
}

} // namespace Game
