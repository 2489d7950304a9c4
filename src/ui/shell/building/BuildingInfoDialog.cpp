/*
 * Fills a dialog from the building on one terrain cell: its stats, the sum of its bonuses, buttons
 * to other screens, and the next level with its price. SetInfo stores the cell and its building
 * and refreshes every part; RefreshOrHide and a successful upgrade run it again. The dialog closes
 * when that terrain changes or the cell no longer holds the stored building. The upgrade and the
 * show methods read the stored cell, so SetInfo has to come before them.
 */
#include "ui/shell/building/BuildingInfoDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/services/AudioManager.h"
#include "core/state/GameEvents.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/building/BuildingBonuses.h"
#include "ui/shell/building/BuildingInfoAirship.h"
#include "ui/shell/building/BuildingManagementScreen.h"
#include "ui/shell/building/BuildingStats.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveCostWidget.h"
#include "view/world/TerrainCell.h"

namespace Game {
namespace {

// Four resources and the citizens.
constexpr int MostCostEntries = 5;

Node featureButton(const Art& icon, const Binding& caption, Action onTap) {
    return Theme::ColoredButton(
        Palette::Sea, Row(Theme::Icon(icon, 44), Theme::ButtonText(caption)).Gap(Theme::Gap), std::move(onTap))
        .AlignX(Align::Stretch);
}

} // namespace

Node BuildingInfoDialog::layout() {
    Node summary = Column(
        Theme::Heading(BIND(LevelText)).Tint(Palette::Header), Make<BuildingStats>().As(BIND(BuildingStatsArea)));
    Node bonuses = Theme::ListRow(Theme::Icon("Art/UI/Sparkles.png", 40),
        Theme::Body(BIND(BuildingBonusStatsText)).Tint(Palette::Gain).Grow(), Theme::Icon("Art/UI/Info.png"));
    return Theme::Dialog(BIND(Name), OnTap(&BuildingInfoDialog::Hide),
        Row(Theme::Portrait(BIND(Icon), 150), summary.Gap(Theme::SmallGap).Grow()).Gap(18),
        Column(Theme::Body(BIND(FlavorText)).Centered()).Padding({6, 2}).As(BIND(FlavorTextArea)),
        Theme::Pressable(std::move(bonuses), OnTap(&BuildingInfoDialog::OnBonusInfo)).As(BIND(BuildingBonusStatsGroup)),
        featureButtons(), upgradeCard());
}

Node BuildingInfoDialog::featureButtons() {
    return Column(
        featureButton("Art/UI/Trade.png", BIND(TradeButtonText), [] { UIManager::Instance->ShowTradingScreen(); })
            .As(BIND(TradeButton)),
        featureButton(
            "Art/UI/Leader.png", BIND(LeaderStatsButtonText), [] { UIManager::Instance->ShowLeaderStatsDialog(); })
            .As(BIND(LeaderStatsButton)),
        featureButton("Art/UI/Home.png", BIND(BuildingManagementButtonText),
            [] { UIManager::Instance->ShowBuildingManagementScreen(); })
            .As(BIND(BuildingManagementButton)),
        featureButton("Art/UI/Book.png", BIND(CityOrdinancesButtonText), [] {}).As(BIND(CityOrdinancesButton)),
        Make<BuildingInfoAirship>().As(BIND(AirshipInfo)).Hidden())
        .Gap(8)
        .As(BIND(FeatureButtonArea));
}

Node BuildingInfoDialog::upgradeCard() {
    Node costs = Grid(2).Gap(Theme::SmallGap).Padding(8).Background(Theme::Surfaces::Inset).As(BIND(UpgradeCostGrid));
    // The cost widgets are made once, and showNextLevel only fills them and switches them on or
    // off. MostCostEntries therefore caps how many entries of a price can be shown.
    for (int entry = 0; entry < MostCostEntries; ++entry) {
        Node cost = Make<LiveCostWidget>(CostStyle{.Amount = {.IconSize = 32, .FontSize = 22}}).Justify(Align::Center);
        // Points at the widget itself and not at the node, which is moved into the grid on the
        // next line.
        UpgradeCostList.push_back(&cost.Get<LiveCostWidget>());
        costs.Add(std::move(cost));
    }
    Node face = Column(Theme::ButtonText(BIND(UpgradeButtonText)), costs.Margin({-10, 0, -10, 4})).Gap(4);
    // Fetched now because face is moved into the button, after which the element can be reached
    // only through this reference.
    Element& faceElement = face.Get();
    Node button = Theme::ColoredButton(Palette::Go, std::move(face), OnTap(&BuildingInfoDialog::UpgradeBuilding));
    faceElement.EditLayout().AlignX = Align::Stretch;

    Node next = Column(Theme::Heading(Key{"Label Next Building Level"}).FontSize(28).Tint(Palette::Header),
        Make<BuildingStats>().As(BIND(UpgradeStatsArea)));
    return Theme::Card(Row(Theme::Portrait(BIND(UpgradeIcon), 110), next.Gap(4).Grow()).Gap(14),
        button.AlignX(Align::Stretch).As(BIND(UpgradeButton)))
        .Gap(Theme::Gap)
        .As(BIND(UpgradeArea));
}

void BuildingInfoDialog::OnCreate() {
    ListenWhileShown(&BuildingInfoDialog::onTerrainChanged);
}

// Zombies and lost territory take a building without changing its terrain.
void BuildingInfoDialog::OnUpdate() {
    // Compares the entity itself, so another building on the same cell also counts as gone. Before
    // the first SetInfo there is no cell, and nothing is checked.
    const bool hasGone = terrainCell && terrainCell->TerrainEntity->Structure != building;
    // While the management screen is open, the dialog stays even if its building has changed;
    // RefreshOrHide can then settle whether there is still something to show.
    if (hasGone && !UIManager::Instance->BuildingManagementScreen->IsActiveSelf())
        Hide();
}

void BuildingInfoDialog::onTerrainChanged(const TerrainChangedEvent& e) {
    // Terrain changes elsewhere on the island leave the dialog open.
    if (terrainCell && e.TerrainEntity == terrainCell->TerrainEntity)
        Hide();
}

void BuildingInfoDialog::Hide() {
    UIManager::Instance->ShowActionMenu();
}

void BuildingInfoDialog::RefreshOrHide() {
    if (terrainCell && terrainCell->TerrainEntity->InUse())
        SetInfo(*terrainCell);
    else
        Hide();
}

void BuildingInfoDialog::SetInfo(TerrainCell& cell) {
    terrainCell = &cell;
    // The cell must hold a structure, as the next line reads its definition at once; RefreshOrHide
    // checks InUse before it calls here. Cell and building are stored first because the helpers
    // below read them.
    building = cell.TerrainEntity->Structure;
    const StructureDefinition& structure = *building->Definition;
    Name->SetText(structure.LocalizedName());
    Icon->Sprite = SpriteAt(structure.UIIcon);
    LevelText->SetText(Localize("Format Level X", structure.Level));
    FlavorText->SetText(structure.LocalizedFlavor());
    FlavorTextArea->SetActive(!structure.LocalizedFlavor().empty());

    BuildingStatsArea->SetStats(structure, isOnPlayerLand());
    showBonuses(structure);
    showFeatures(structure);

    // Both an empty UpgradeTo and an id that the database does not know end in null, and either
    // hides the upgrade card.
    const auto next =
        structure.UpgradeTo.empty() ? nullptr : StructureDatabase::Instance().GetDefinitionById(structure.UpgradeTo);
    UpgradeArea->SetActive(next != nullptr);
    if (next)
        showNextLevel(*next);
}

bool BuildingInfoDialog::isOnPlayerLand() const {
    return terrainCell->TerrainEntity->DomainId == Domain::Player;
}

void BuildingInfoDialog::showBonuses(const StructureDefinition& structure) {
    const BuildingBonuses bonuses(structure, terrainCell->TerrainEntity->TerrainType);
    const std::vector<std::string> totals = bonuses.Totals();
    // Kept in a member because the bonuses object ends with this method, while OnBonusInfo needs
    // the lines when the player taps the row.
    bonusDetails = bonuses.Details;
    // Without a total above 0 the whole row goes, and with it the way to the details.
    BuildingBonusStatsGroup->SetActive(!totals.empty());
    BuildingBonusStatsText->SetText(Text::Join(totals, "\n"));
}

void BuildingInfoDialog::OnBonusInfo() {
    std::string lines;
    for (const std::string& detail : bonusDetails)
        lines += detail + '\n';
    UIManager::Instance->ShowPopupDialog(Localize("Title Bonus Details"), lines, Localize("Button Okay"), {});
}

void BuildingInfoDialog::showFeatures(const StructureDefinition& structure) {
    const bool isAirship = structure.BuildingId == "Airship";
    // Sets the starting state, so it has to come before the offers below. Each offer that holds
    // switches the area on and none switches it off, so a single feature is enough to show it.
    FeatureButtonArea->SetActive(isAirship);
    AirshipInfo->SetActive(isAirship);
    // For any other building the panel is merely hidden and keeps the airship it had.
    if (isAirship)
        AirshipInfo->Setup(building);

    const auto offer = [this](bool isOffered, JuicyButton* button, Label* caption, const char* key) {
        button->SetActive(isOffered);
        if (!isOffered)
            return;
        FeatureButtonArea->SetActive(true);
        caption->SetText(Localize(key));
    };
    // Needs both a town hall and the unlocked feature; a town hall alone shows none of these
    // buttons.
    const auto townHallHas = [&structure](std::string_view feature) {
        return structure.IsTownHall() && OstrelProgressionManager::Instance().IsFeatureUnlocked(feature);
    };
    offer(structure.BuildingId == "Docks", TradeButton, TradeButtonText, "Button Trade");
    offer(townHallHas(Features::Leader), LeaderStatsButton, LeaderStatsButtonText, "Title Leader Stats");
    offer(townHallHas(Features::BuildingManagement), BuildingManagementButton, BuildingManagementButtonText,
        "Title Building Management");
    offer(
        townHallHas(Features::CityOrdinances), CityOrdinancesButton, CityOrdinancesButtonText, "Title City Ordinances");
}

void BuildingInfoDialog::showNextLevel(const StructureDefinition& next) {
    UpgradeIcon->Sprite = SpriteAt(next.UIIcon);
    UpgradeStatsArea->SetStats(next, isOnPlayerLand());

    const Quote quote = EntityManager::Instance().QuoteUpgrade(*terrainCell->TerrainEntity);
    // Only missing research disables the button and hides the price; any other refusal is left for
    // the tap to deal with.
    const bool isResearched = quote.Refusal.Reason != Refusal::Reasons::NeedsResearch;
    // A price that cannot be paid yet leaves the button to say so when tapped.
    UpgradeButton->SetInteractable(isResearched);
    UpgradeCostGrid->SetActive(isResearched && !quote.Price.empty());
    if (!isResearched) {
        const auto research = UpgradeDatabase::Instance().GetDefinitionById(next.RequiredUpgrade);
        // Falls back to the bare id when the database has no such upgrade, so the button still
        // says what is required.
        UpgradeButtonText->SetText(
            Localize("Format Requires X Upgrade", research ? research->LocalizedName() : next.RequiredUpgrade));
        return;
    }

    UpgradeButtonText->SetText("Upgrade:");
    // An odd number of entries gets three columns: 5 make a row of three and a row of two, and 3
    // fill a single row. An even number gets two, so 4 make two full rows.
    UpgradeCostGrid->EditLayout().Columns = quote.Price.size() % 2 == 1 ? 3 : 2;
    for (size_t entry = 0; entry < UpgradeCostList.size(); ++entry) {
        const bool isUsed = entry < quote.Price.size();
        // Runs over all widgets and not just the entries of this price, since a longer price shown
        // before would otherwise leave its last ones visible.
        UpgradeCostList[entry]->SetActive(isUsed);
        if (isUsed)
            UpgradeCostList[entry]->SetCost(quote.Price[entry]);
    }
}

void BuildingInfoDialog::UpgradeBuilding() {
    EntityManager& entities = EntityManager::Instance();
    // Asks for a new quote, as the player's resources may have changed since the button was
    // filled. Only a lack of resources brings up this message; for other refusals the attempt
    // below fails and the method just returns.
    if (entities.QuoteUpgrade(*terrainCell->TerrainEntity).Refusal.Reason == Refusal::Reasons::CannotAfford) {
        UIManager::Instance->ShowErrorPopup("Error - Not Enough For Upgrade");
        return;
    }
    if (!entities.TryUpgradeStructureOnTerrain(*terrainCell->TerrainEntity))
        return;
    AudioManager::Instance->PlayBuildSound();
    // Also stores the cell's structure again, so that OnUpdate does not take the building for gone
    // if the upgrade put another entity there.
    SetInfo(*terrainCell);
    // The next level is another price: a tap that bought this one buys no more.
    AskAnew();
}

} // namespace Game
