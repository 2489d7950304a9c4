/*
 * Prepares a running game for a check of its windows and returns a table of closures that open
 * them one at a time. The setup writes to shared singletons (research, inventory, terrain, store)
 * and takes pointers to the cells it places, which the closures keep. Nothing in the table opens
 * while it is built: a caller runs Open, taps Button where one is given, and compares what the
 * back key leaves with AfterBack. Some cases change game state before they open their window, so
 * the clean-up function between cases restores the screen but not the stock or the points spent.
 */
#include "support/game/WindowTable.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/StoreManager.h"
#include "model/goals/TutorialDatabase.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/TerrainEntity.h"
#include "model/world/TerrainManager.h"
#include "ui/dialogs/inbox/InboxDialog.h"
#include "ui/dialogs/progression/OstrelProgressionScreen.h"
#include "ui/dialogs/progression/StartingIslandDialog.h"
#include "ui/dialogs/relics/RelicCollectionCompletedDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/BuildingInfoDialog.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/objectives/ObjectiveMetDialog.h"
#include "view/world/TerrainViewManager.h"

namespace Game {

// Call it once the UI, the terrain view and an owned base exist, because all three are
// dereferenced here. The cases refer to the sandbox and to the placed cells, so the table must not
// be used after either is gone.
std::vector<WindowCase> EveryWindow(Sandbox& game) {
    UIManager& ui = *UIManager::Instance;
    Inventory& inventory = Client::Instance().Inventory;
    // Toasts stay ignored after this function returns, so they do not turn up among the windows
    // while the cases run.
    ui.InfoToast->SetIgnoreToasts(true);

    // The fullest lists and the widest amounts.
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions())
        if (research->Level < 3)
            Sandbox::Research(research->Id);
    // The cases count on this stock: they look up ProductionBoost in the inventory and tap the
    // entry for Chest2, which has to be listed by then.
    for (const Def<ConsumableDefinition>& item : ItemDatabase::Instance().GetAllDefinitions())
        inventory.AddItem(item, 12, false);
    // Turns the reference from the sandbox into a pointer, which a closure can copy. A reference
    // could not be declared in a list and handed on in the same way.
    const auto place = [](const char* id) { return &Sandbox::Place(id); };
    TerrainCell *workshop = place("Clockmaker2"), *airship = place("Airship1"), *ruins = place("RuinsA1");
    for (const char* id : {"House3", "Warehouse3", "Granary3", "Barracks2", "Library2", "Sawmill1"})
        place(id);
    // A second building of the workshop's kind, one level lower, gives the building dialog a case
    // with an upgrade still ahead.
    TerrainCell* upgradable = place("Clockmaker1");
    TerrainCell* wolf = &Sandbox::PlaceEnemy("Wolf", 777'777'777);
    TerrainCell* zombie = &Sandbox::PlaceEnemy("Zombie1", -1);
    // The power comes from the model's own constant, so the site stays at exactly one assist stage
    // if that constant changes.
    TerrainCell* site = &Sandbox::PlaceEnemy("FriendlyConstruction", EnemyDefinition::PowerPerAssistStage);
    Sandbox::HoldPlenty(888'888'888);
    // Whatever the setup brought up is closed here, so that the first case starts from the HUD
    // like the ones after it.
    CloseEveryWindow(game);

    const auto bundle = ShopDatabase::Instance().GetDefinitionById("WeekendBundle");
    // The offer is stamped with the client's present ticks, so the store has a current bundle by
    // the time a case opens the shop or the offer itself.
    StoreManager::Instance().CurrentLimitedBundleInfo = {bundle->Id, Client::Instance().CurrentTicks};
    const auto boost = ItemDatabase::Instance().GetDefinitionById("ProductionBoost2");
    const auto collection = RelicCollectionDatabase::Instance().GetDefinitionById("Collection01");
    // This enemy is never placed on the map. Only its definition goes to the battle results, which
    // need no cell.
    const auto enemy = EnemyDatabase::Instance().GetDefinitionById("WarlockTower");
    // The amounts run from 1 to 888,888, so short and wide numbers share one list. The closures
    // that show this loot copy the vector, which itself ends with this function.
    const std::vector<Loot> loot{{LootTypes::Supply, "Wood", 888'888}, {LootTypes::Supply, "Bricks", 40},
        {LootTypes::Gems, "Gem", 25}, {LootTypes::Boost, "ProductionBoost3", 2}, {LootTypes::Item, "Chest2", 1}};
    // Wraps a UIManager method without arguments as an Open step. Since ui is itself a reference,
    // the capture refers to the manager and not to this stack frame. The method pointer is a local
    // and has to be captured by value.
    const auto show = [&ui](void (UIManager::*operation)()) { return [&ui, operation] { (ui.*operation)(); }; };
    // The same for methods that take a cell. The pointer is copied when the table is built, but
    // the cell is read only when the case opens, so it shows the state of that moment.
    const auto onTile = [&ui](void (UIManager::*operation)(TerrainCell&), TerrainCell* cell) {
        return [&ui, operation, cell] { (ui.*operation)(*cell); };
    };
    // Sets both victory point balances before the screen opens, since the screen is given only the
    // earned part. For example, bank(100, 150) holds 150 in each balance and then shows the screen
    // with 100 newly earned. Both numbers are captured by value, as the parameters are gone when
    // the case runs.
    const auto bank = [&ui](int64_t earnedVP, int64_t heldVP) {
        return [=, &ui] {
            Sandbox::Hold(ResourceIds::VictoryPoints, heldVP);
            Sandbox::Hold(ResourceIds::TotalVictoryPoints, heldVP);
            ui.ShowOstrelProgressionScreen(earnedVP);
        };
    };

    // The sandbox must own a base already, because the result is dereferenced at once.
    const TerrainEntity& base = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
    // The model's base and the view's cell are separate objects that share coordinates. The
    // building menu takes the cell.
    TerrainCell* hall = TerrainViewManager::Instance->GetTerrainAt(base.X, base.Y);
    // Opens one window and then another on top of it, so the back key has something to return to.
    // The order matters: the second closure's window is the one under test. Calls can be nested,
    // as the domain popup does to stack hall, management screen and popup.
    const auto over = [](std::function<void()> below, std::function<void()> above) {
        return [below = std::move(below), above = std::move(above)] {
            below();
            above();
        };
    };
    // Capturing everything by reference works here because this lambda runs only while the table
    // is built. The closure it returns holds its own copy of the hall pointer and of the step
    // above.
    const auto overHall = [&](std::function<void()> above) {
        return over(onTile(&UIManager::ShowBuildingMenu, hall), std::move(above));
    };

    // A case that gives only a name and an opener has no button to tap and expects the map after
    // the back key. An empty Button in the middle is there only so that AfterBack can follow it.
    return {
        {"ActionMenu", show(&UIManager::ShowActionMenu), "", Stays},
        {"ResourceBar", show(&UIManager::ShowActionMenu), "", Stays},
        {"BuildMenu", show(&UIManager::ShowBuildMenu)},
        {"DeployMenu#build", show(&UIManager::ShowBuildMenu), "BuildMenu/Build: House1"},
        {"DeployMenu#demolish", show(&UIManager::SelectDeleteButton)},
        {"UpgradeMenu", show(&UIManager::ShowUpgradeMenu)},
        {"UpgradeMenu#running", show(&UIManager::ShowUpgradeMenu), "Upgrade: University3"},
        {"BuildingInfoDialog#workshop", onTile(&UIManager::ShowBuildingMenu, workshop)},
        {"BuildingInfoDialog#upgradable", onTile(&UIManager::ShowBuildingMenu, upgradable)},
        {"BuildingInfoDialog#airship", onTile(&UIManager::ShowBuildingMenu, airship)},
        {"GenericDialog#bonuses",
            [&ui, &inventory, workshop] {
                // The boost is used before the menu opens, so the workshop has a bonus for its
                // stats group to explain. Tapping that group then opens the generic dialog over
                // the building dialog.
                inventory.UseItem(inventory.GetItemInfo("ProductionBoost"));
                ui.ShowBuildingMenu(*workshop);
            },
            "BuildingBonusStatsGroup", "BuildingInfoDialog"},
        {"BuildingManagementScreen", overHall(show(&UIManager::ShowBuildingManagementScreen)), "",
            "BuildingInfoDialog"},
        {"DomainRequiredDialog#popup",
            overHall(
                over(show(&UIManager::ShowBuildingManagementScreen), [&ui] { ui.ShowDomainRequiredDialog(true); })),
            "", "BuildingManagementScreen"},
        {"LeaderStatsDialog", overHall(show(&UIManager::ShowLeaderStatsDialog)), "", "BuildingInfoDialog"},
        {"LeaderStatsDialog#bonuses", overHall(show(&UIManager::ShowLeaderStatsDialog)), "LeaderStatsDialog/BonusesTab",
            "BuildingInfoDialog"},
        {"ConfirmStatResetDialog", overHall([&ui] {
             // A point has to be spent first, so that there is something to reset when ResetButton
             // is tapped. It stays spent after the case.
             OstrelProgressionManager::Instance().SpendLeaderPoint(LeaderStatTypes::Curios);
             ui.ShowLeaderStatsDialog();
         }),
            "ResetButton", "LeaderStatsDialog"},
        {"ResourceScreen", show(&UIManager::ShowResourcesScreen)},
        {"WorldMapDialog", show(&UIManager::ShowWorldMap)},
        {"MapObjectivesDialog", show(&UIManager::ShowMapObjectivesDialog)},
        {"ObjectiveMetDialog", [] { EventManager::Instance().Raise(CampaignObjectiveCompletedEvent{}); }},
        {"MapObjectivesDialog#campaign", show(&UIManager::ShowMapObjectivesDialog), "MapObjectivesDialog/CampaignTab"},
        {"MapObjectivesDialog#hazard",
            [&ui] {
                // The hazard is set only while the dialog opens. It goes back to None and not to
                // its former value, so the case assumes a map that had no hazard.
                TerrainManager::Instance().Info.HazardType = HazardTypes::Volcano;
                ui.ShowMapObjectivesDialog();
                TerrainManager::Instance().Info.HazardType = HazardTypes::None;
            }},
        {"GenericDialog#lost",
            [] {
                TerrainManager& terrain = TerrainManager::Instance();
                // The flag makes the check below find a lost campaign. It is cleared right after
                // the check, or later checks in other cases would find the same loss again.
                terrain.Info.HasLostFriendlyTribe = true;
                terrain.CheckIfCampaignEndedFromHazards();
                terrain.Info.HasLostFriendlyTribe = false;
            },
            "", Stays},
        {"ObjectiveMetDialog#island",
            [] { EventManager::Instance().Raise(MapObjectiveCompletedEvent{.HasAllObjectivesCompleted = true}); }},
        {"PauseMenu", show(&UIManager::ShowPauseMenu)},
        {"HelpMenu", over(show(&UIManager::ShowPauseMenu), show(&UIManager::ShowHelpMenu)), "", "PauseMenu"},
        {"RelicsMenu", over(show(&UIManager::ShowPauseMenu), show(&UIManager::ShowRelicsMenu)), "", "PauseMenu"},
        {"ConfirmEndCampaignDialog", show(&UIManager::ShowPauseMenu), "PauseMenu/EndCampaignButton", "PauseMenu"},
        {"CheatMenu", show(&UIManager::ShowCheatMenu)},
        {"GenericDialog",
            over(show(&UIManager::ShowShopMenu), [&ui] { ui.ShowErrorPopup("Label Confirm Citizen Removal"); }), "",
            "StoreMenu"},
        {"EnemyInfoDialog#wolf", onTile(&UIManager::ShowEnemyInfoDialog, wolf)},
        {"EnemyInfoDialog#zombie", onTile(&UIManager::ShowEnemyInfoDialog, zombie)},
        {"FriendlyTribeInfoDialog", onTile(&UIManager::ShowFriendlyTribeInfoDialog, site)},
        {"RuinsDialog", onTile(&UIManager::ShowRuinsDialog, ruins)},
        {"ScoutingDialog", onTile(&UIManager::ShowScoutingMenu, ruins)},
        {"DomainRequiredDialog", [&ui] { ui.ShowDomainRequiredDialog(false); }},
        {"BattleResultDialog#won", [=, &ui] { ui.ShowBattleResultDialog(enemy, 88'888'888, 1500, loot, false, true); }},
        {"BattleResultDialog#lost", [=, &ui] { ui.ShowBattleResultDialog(enemy, 20, 1500, {}, false, false); }},
        {"RelicInfoDialog#battle",
            [=, &ui] {
                // The battle result goes up first, so that closing the relic reveals it. Compare
                // the next case, where the last argument is true and closing the relic leads to
                // the completed collection instead.
                ui.ShowBattleResultDialog(enemy, 20, 1500, {}, false, true);
                ui.ShowRelicInfoDialog(collection, 0, true, false);
            },
            "", "BattleResultDialog"},
        {"RelicInfoDialog#completing",
            [=, &ui] {
                ui.ShowBattleResultDialog(enemy, 20, 1500, {}, false, true);
                ui.ShowRelicInfoDialog(collection, 2, true, true);
            },
            "", "RelicCollectionCompletedDialog"},
        {"RelicInfoDialog#chest",
            // The chest brings the last relic of a collection, whose celebration follows the relic.
            [=, &ui, &game] {
                // The payload holds a single relic with value 2, the same one that the completing
                // case above shows directly. Here it has to travel through a server reply.
                LootPayload lastRelic;
                lastRelic.LootList = {
                    {.LootType = LootTypes::Relic, .Id = collection->Id, .Value = 2, .Data = collection->Id}};
                // Must be armed before UseButton is tapped, since that tap sends the command. It
                // fixes what the chest contains, whatever the server answers, and holds for one
                // reply only.
                game.Wire.Replace("UseItem", NetLink::CommandResults::Success,
                    NetLink::BinaryPayload().WriteString(Json::Write(lastRelic)));
                ui.ShowResourcesScreen();
                // Opens the chest's own dialog, which has the UseButton that the table taps next.
                game.Driver.Tap("ItemEntry: Chest2");
            },
            "UseButton", "RelicCollectionCompletedDialog"},
        {"LootResultsDialog", [=, &ui] { ui.ShowLootResultsDialog(loot, true); }},
        {"LootResultsDialog#awaited",
            [=, &ui] {
                // As a tutorial's reward comes, which the player must take.
                const auto reward = TutorialDatabase::Instance().GetDefinitionByIdAndPart("Workers", 4);
                // The title, text and callback are what set this apart from the plain loot case,
                // and here the back key must not close the window. The callback does nothing, as
                // no tutorial is waiting for it.
                ui.ShowLootResultsDialog(loot, true, reward->GetTutorialTitle(), reward->GetTutorialText(), [] {});
            },
            "", Stays},
        {"TradingScreen", show(&UIManager::ShowTradingScreen)},
        {"TradeDialog", show(&UIManager::ShowTradingScreen), "ResourceEntry: Wood/SellButton", "TradingScreen"},
        {"StoreMenu#freebies", show(&UIManager::ShowShopMenu), "FreebieTab"},
        {"StoreMenu#gems", show(&UIManager::ShowShopMenu), "GemsTab"},
        {"StoreMenu#boosts", show(&UIManager::ShowShopMenu), "StoreMenu/BoostsTab"},
        {"StoreMenu#bundles", show(&UIManager::ShowShopMenu), "BundlesTab"},
        {"UpsellDialog#gems", over(show(&UIManager::ShowGameResultDialog), show(&UIManager::ShowPremiumCurrencyUpsell)),
            "", "GameResultDialog"},
        {"UpsellDialog#boost",
            over(show(&UIManager::ShowResourcesScreen),
                [&ui, &inventory, boost] {
                    // Three windows are stacked here: resources, the owned boost and then the
                    // offer. The back key should take away only the offer and leave the item
                    // dialog.
                    ui.ShowItemInfoDialog(inventory.GetItemInfo("ProductionBoost"));
                    ui.ShowUpsellDialogForItem(CategoryTypes::Boosts, boost);
                }),
            "", "ItemInfoDialog"},
        {"LimitedTimeOfferDialog", [=, &ui] { ui.ShowLimitedTimeOfferDialog(bundle); }},
        {"InboxDialog", [&ui] { ui.InboxDialog->Show(); }},
        {"InboxMessageDialog",
            [&ui] {
                // The inbox must be up before a message is read, as it is the window that the back
                // key returns to.
                ui.InboxDialog->Show();
                ui.InboxDialog->OnReadMessage();
            },
            "", "InboxDialog"},
        {"ItemInfoDialog#owned",
            over(show(&UIManager::ShowResourcesScreen),
                [&ui, &inventory] { ui.ShowItemInfoDialog(inventory.GetItemInfo("ProductionBoost")); }),
            "", "ResourceScreen"},
        {"ItemInfoDialog#chest", show(&UIManager::ShowResourcesScreen), "ItemEntry: Chest2", "ResourceScreen"},
        {"ItemInfoDialog#offered",
            over(show(&UIManager::ShowShopMenu),
                [&ui] { ui.ShowItemInfoDialog(ItemDatabase::Instance().GetDefinitionById("Chest3")); }),
            "", "StoreMenu"},
        {"RelicInfoDialog",
            over(show(&UIManager::ShowRelicsMenu), [=, &ui] { ui.ShowRelicInfoDialog(collection, 1, true, false); }),
            "", "RelicsMenu"},
        {"RelicCollectionCompletedDialog", [=, &ui] { ui.ShowRelicCollectionCompletedDialog(collection); }},
        {"MonthlyRewardsDialog", show(&UIManager::ShowMonthlyRewardsDialog)},
        {"RateUsDialog#rating", show(&UIManager::ShowRateUsDialog)},
        {"RateUsDialog#feedback", show(&UIManager::ShowRateUsDialog), "LowStarButton"},
        {"GameResultDialog", show(&UIManager::ShowGameResultDialog), "", Stays},
        {"OstrelProgressionScreen", bank(0, 0), "", Stays},
        {"OstrelProgressionScreen#bonuses", bank(0, 1500), "OstrelProgressionScreen/BonusesTab", Stays},
        {"AddingVPDialog", bank(888'888, 888'888'888), "", Stays},
        {"OstrelLevelUpDialog", bank(100, 150), "", "OstrelProgressionScreen"},
        {"StartingIslandDialog",
            [&ui] {
                ui.ShowOstrelProgressionScreen(0);
                // The data goes in before the dialog is activated, so it is filled when it
                // appears. The dialog belongs to the progression screen, which is why that screen
                // opens first.
                ui.OstrelProgressionScreen->StartingIslandDialog->SetData(17);
                ui.OstrelProgressionScreen->StartingIslandDialog->SetActive(true);
            },
            "", "OstrelProgressionScreen"},
    };
}

void CloseEveryWindow(Sandbox& game) {
    UIManager& ui = *UIManager::Instance;
    // Modals are deactivated directly and not through the back key, because some of them keep it
    // and would stay open.
    for (const UIManager::WindowEntry& window : ui.Windows())
        if (window.Layer == UIManager::WindowLayer::Modal)
            window.Window->SetActive(false);
    // Choosing a place for a structure is a state of the terrain view, so hiding windows does not
    // end it. A deploy case can leave it on, and the next case would then start in the middle of a
    // placement.
    if (TerrainViewManager::Instance->IsSelectingStructure)
        ui.CancelDeploy();
    game.ReturnToHud();
}

} // namespace Game
