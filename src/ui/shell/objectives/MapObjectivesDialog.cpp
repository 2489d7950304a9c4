/*
 * Fills a window of two tabs, one for the island's objectives and its hazard and one for the
 * campaign's. Each opening rebuilds all of the content from the terrain, objective and resource
 * managers, so nothing has to be kept in step while the window is closed. While it is open, only
 * the hazard's countdown is refreshed, on every update. The hazard card is filled before the
 * objectives, because they read from it whether a warning is due.
 */
#include "ui/shell/objectives/MapObjectivesDialog.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/TerrainManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ActionMenu.h"
#include "ui/shell/objectives/MapObjectiveItem.h"
#include "ui/shell/objectives/VictoryConditionItem.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/TabArea.h"

#include <algorithm>

namespace Game {
namespace {

struct HazardLook {
    HazardTypes Type;
    const char* Icon;
    const char* TitleKey;
    const char* InfoKey;
    // Null for a hazard that does not come in waves.
    const char* NextWaveKey = nullptr;
    bool CanEndCampaign = false;
    // What the card says once the hazard has nothing left to strike; null to say the same as before.
    const char* SpentInfoKey = nullptr;
};

// A hazard without an entry here gets no card. The trailing fields may be left out: the heat wave
// has a countdown but cannot end the campaign, and the assault has neither a countdown nor a
// warning.
constexpr HazardLook HazardLooks[] = {
    {HazardTypes::Flood, "Art/UI/Flood.png", "Label Challenge Flooding", "Label Challenge Flooding Info",
        "Label Challenge Next Flood", true, "Label Challenge Flooding Over"},
    {HazardTypes::HeatWave, "Art/UI/Heat.png", "Label Challenge Heat Wave", "Label Challenge Heat Wave Info",
        "Label Challenge Next Heat Wave"},
    {HazardTypes::Volcano, "Art/UI/Volcano.png", "Label Challenge Volcano", "Label Challenge Volcano Info",
        "Label Challenge Next Eruption", true},
    {HazardTypes::Assault, "Art/UI/Swords.png", "Label Challenge Assault", "Label Challenge Assault Info"},
    {HazardTypes::TidesOfResistance, "Art/UI/Shield.png", "Label Challenge Resistance",
        "Label Challenge Resistance Info"},
    {HazardTypes::ZombieInvasion, "Art/UI/Zombie.png", "Label Challenge Zombies", "Label Challenge Zombies Info",
        "Label Challenge Next Zombie Spread", true},
};

struct ObjectiveTexts {
    const char* Key = "";
    // What a destructive hazard must not reach first, if anything.
    const char* WarningKey = nullptr;
};

// Several objectives share a text. A null warning key means that no warning row is added, which is
// also the result for an objective without a case of its own.
ObjectiveTexts textsOf(MapObjectiveTypes objective) {
    constexpr const char* TribeWarning = "Label Map Objective Warning Friendly Tribe";
    using enum MapObjectiveTypes;
    switch (objective) {
    case DefeatAllEnemies:
    case Assault: return {"Label Map Objective Defeat Enemies"};
    case DefeatAllBases: return {"Label Map Objective Defeat Enemy Bases"};
    case SaveTribe: return {"Label Map Objective Help Tribe", TribeWarning};
    case RebuildTribe: return {"Label Map Objective Rebuild Tribe", TribeWarning};
    case ResearchObject: return {"Label Map Objective Research Object", "Label Map Objective Warning Object"};
    case ManufacturingCity: return {"Label Map Objective Manufacturing Colony"};
    case TidesOfResistance: return {"Label Map Objective Defeat Enemies", TribeWarning};
    case EscapeIsland: return {"Label Map Objective Escape Island"};
    case IdealSpot: return {"Label Map Objective Find Ideal Spot"};
    default: return {};
    }
}

} // namespace

Node MapObjectivesDialog::layout() {
    Node tabs = Make<Game::TabArea>(Make<TabView>().As(BIND(IslandTab)), Make<TabView>().As(BIND(CampaignTab)));
    Node campaign = Column(Theme::Body(BIND(CampaignObjectiveInfo)).Centered().Padding({6, 4}),
        ListOf<VictoryConditionItem>(Column().Gap(10)).As(BIND(conditions)));
    Node menu = Theme::Menu(BIND(Title), OnTap(&MapObjectivesDialog::OnBackKey), tabs.As(BIND(TabArea)),
        Theme::ScrollArea(Column(islandContent(), campaign.Gap(Theme::Gap).As(BIND(CampaignContent))))
            .As(BIND(ScrollRect)));
    // The bindings above fill these pointers while the menu is being built, so they can be used
    // only from here on.
    TabArea->ScrollRect = ScrollRect;
    TabArea->SelectedTabHeight = 76;
    TabArea->DeselectedTabHeight = 64;
    return menu;
}

Node MapObjectivesDialog::islandContent() {
    Node warning =
        Row(Theme::Icon("Art/UI/Warning.png", 40), Theme::Body(BIND(WarningText)).Tint(Palette::Danger).Grow());
    Node hazard =
        Theme::Card(Row(Theme::Icon(BIND(HazardIcon), 76),
                        Column(Theme::Heading(BIND(HazardTitle)), Theme::Body(BIND(HazardInfo))).Gap(2).Grow())
                        .Gap(14),
            Theme::ProgressBar(BIND(HazardFill), BIND(HazardFillText), Palette::Danger).As(BIND(HazardFillArea)),
            warning.Gap(Theme::Gap).Padding(10).Background(Theme::Surfaces::Inset).As(BIND(WarningArea)));
    Node introduction = Row(Theme::Icon("Art/UI/Island.png", 110), Theme::Body(BIND(MapObjectiveInfo)).Grow());
    return Column(introduction.Gap(18).Padding({10, 6}), Theme::Banner(BIND(MainObjectiveText)),
        ListOf<MapObjectiveItem>(Column().Gap(10)).As(BIND(ObjectiveItems)),
        hazard.Gap(Theme::Gap).As(BIND(HazardArea)))
        .Gap(Theme::Gap)
        .As(BIND(IslandContent));
}

void MapObjectivesDialog::OnEnable() {
    // Scrolling stays off while the rows are replaced, and afterwards the list starts from the
    // top. Without a running Main the window closes itself before it asks the managers for
    // anything.
    ScrollRect->SetEnabled(false);
    if (!Main::Instance)
        return SetActive(false);
    populateList();
    ScrollRect->SetEnabled(true);
    ScrollRect->ScrollToStart();
}

void MapObjectivesDialog::populateList() {
    // Opening the window counts as having seen the news, so the badge on the action menu goes out.
    UIManager::Instance->ActionMenu->NewObjectiveMetBadge->SetActive(false);
    Title->SetText(Localize("Title Current Objectives"));
    MapObjectiveInfo->SetText(Localize("Label Map Objectives Info"));
    CampaignObjectiveInfo->SetText(Text::Format(
        "{0} {1}", Localize("Label Campaign Objectives Info"), Localize("Label Campaign Objectives Info Extra")));

    // This has to come before the island's objectives: it sets the warning area that they look at.
    showHazard();
    showIslandObjectives();
    showCampaignObjectives();

    const int islandNumber = TerrainManager::Instance().Info.IslandNumber;
    const std::string island = Localize("Label Island");
    // The tabs are linked afresh at every opening, so the old links have to go first. Island 3
    // gets its number after the label, while a number below 1 leaves the label alone.
    TabArea->ClearLinkedContent();
    TabArea->Link(
        *IslandTab, islandNumber < 1 ? island : Text::Format("{0}: {1}", island, islandNumber), IslandContent);
    TabArea->Link(*CampaignTab, Localize("Label Campaign"), CampaignContent);
    TabArea->ShowActiveTabs();
    TabArea->SelectFirstTab(IslandTab);
}

void MapObjectivesDialog::showHazard() {
    // Searches the table by type. The result may be dereferenced only if it is not the end, which
    // is why hasHazard is tested first below.
    const auto* look = std::ranges::find(HazardLooks, TerrainManager::Instance().Info.HazardType, &HazardLook::Type);
    const bool hasHazard = look != std::end(HazardLooks);
    HazardArea->SetActive(hasHazard);
    HazardFillArea->SetActive(false);
    WarningArea->SetActive(hasHazard && look->CanEndCampaign);
    // An empty text also tells updateCountdown that there is nothing to count. It has to be
    // cleared before the early return, or the last island's countdown would go on running.
    nextWaveText.clear();
    if (!hasHazard)
        return;

    HazardIcon->Sprite = SpriteAt(look->Icon);
    HazardTitle->SetText(Localize(look->TitleKey));
    infoText = Localize(look->InfoKey);
    spentText = look->SpentInfoKey ? Localize(look->SpentInfoKey) : infoText;
    HazardInfo->SetText(infoText);
    WarningText->SetText(Localize("Label Challenge Warning Domain Campaign Loss"));
    if (look->NextWaveKey)
        nextWaveText = Localize(look->NextWaveKey);
    // Another island's hazard may have left off at the very same second.
    lastTotalSeconds = -1;
    // The texts have to be set before this call. It brings the fill area, switched off above, into
    // its right state without waiting for the next update.
    updateCountdown();
}

void MapObjectivesDialog::updateCountdown() {
    if (nextWaveText.empty())
        return;
    constexpr int64_t Period = TerrainManager::HazardTriggerTimeTicks;
    const int64_t elapsed = TerrainManager::Instance().GetTimeInHazard();
    // The bar drains as the next wave comes nearer: after a quarter of the period it stands at
    // 0.75. The clamp keeps it between 0 and 1 when the elapsed time lies outside the period.
    HazardFill->FillAmount = std::clamp(1 - static_cast<float>(elapsed) / static_cast<float>(Period), 0.0f, 1.0f);

    const int seconds = Numeric::Saturate<int>((Period - elapsed) / TicksPerSecond);
    // Stores the new second and compares it with the old one in a single step. The bar above moves
    // on every call, but the texts and the check of the land are worked out only when the second
    // changes.
    if (std::exchange(lastTotalSeconds, seconds) == seconds)
        return;
    // A step that will change nothing is not worth waiting for, and the last one may have come while the menu was open;
    // but the land can change, and give the hazard something to strike again.
    const bool canStrike = !TerrainManager::Instance().HasNothingLeftToStrike();
    HazardFillArea->SetActive(canStrike);
    HazardInfo->SetText(canStrike ? infoText : spentText);
    if (!canStrike)
        return;
    const Ticks::Span left = Ticks::ToSpan(Period - elapsed);
    HazardFillText->SetText(
        Text::Format("{0} {1}", nextWaveText, Localize("Format Minute:Second", left.Minutes, left.Seconds)));
}

void MapObjectivesDialog::showIslandObjectives() {
    const ObjectiveManager& objectives = ObjectiveManager::Instance();
    const MapObjectiveTypes objective = objectives.CurrentMapObjective();
    const ObjectiveTexts texts = textsOf(objective);
    // Only this objective asks for a resource. For the others the null hides the amount in the
    // row, whatever SupplyCount returns.
    const auto supply = objective == MapObjectiveTypes::ManufacturingCity
                            ? ResourceDatabase::Instance().GetDefinitionById(objectives.SupplyId())
                            : nullptr;

    ObjectiveItems->Clear();
    addObjectiveRow().Setup(Localize(texts.Key), objectives.IsMapObjectiveCompleted(objective), /*isWarning=*/false,
        supply, objectives.SupplyCount());
    // This objective has two goals, so it gets a second row, whose completion is tracked under
    // RebuildTribe.
    if (objective == MapObjectiveTypes::TidesOfResistance)
        addObjectiveRow().Setup(Localize("Label Map Objective Tides Rebuild Tribe"),
            objectives.IsMapObjectiveCompleted(MapObjectiveTypes::RebuildTribe), /*isWarning=*/false, nullptr, 0);
    // The row appears only if the hazard can end the campaign. Saving a tribe from a flood gives
    // two rows, the goal and the warning; under an assault the goal stands alone.
    if (texts.WarningKey && WarningArea->IsActiveSelf())
        addObjectiveRow().Setup(Localize(texts.WarningKey), /*isCompleted=*/false, /*isWarning=*/true, nullptr, 0);
    // Counts the rows as they now stand, so it has to come last. A warning row counts too and
    // makes the heading plural.
    MainObjectiveText->SetText(
        Localize(ObjectiveItems->Rows().size() == 1 ? "Label Main Objective" : "Label Main Objectives"));
}

// The name is made before the row is added, so the first one is "Objective: 0". The caller has to
// set the returned row up at once, as it may still show what it held before.
MapObjectiveItem& MapObjectivesDialog::addObjectiveRow() {
    return ObjectiveItems->Add(Text::Format("Objective: {0}", ObjectiveItems->Rows().size()));
}

void MapObjectivesDialog::showCampaignObjectives() {
    conditions->Clear();
    for (const auto& status : ObjectiveManager::Instance().GetCampaignObjectiveStatusList())
        conditions->Add(Text::Format("Condition: {0}", conditions->Rows().size())).SetStatus(status);
}

} // namespace Game
