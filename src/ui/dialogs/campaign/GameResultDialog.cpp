/*
 * Adds up the victory points of a campaign by source, lists its statistics and banks the points,
 * plain or doubled, as the player chooses. OnEnable fills in the price of doubling and the
 * statistics from client state; SetResults then brings the server's entries and fills the reward
 * card. Both buttons lead to bankVictoryPoints, the one for the bonus through a gem check first.
 * The server's reply carries the earned points on to the progression screen.
 */
#include "ui/dialogs/campaign/GameResultDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/StatTracker.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/campaign/GameResultCategory.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/ResourceWidget.h"

namespace Game {
namespace {

// Pairs a localization key with the counter that it labels. The tables below are walked from top
// to bottom, so their order is the order on screen.
struct StatRow {
    const char* NameKey;
    StatTypes Stat;
};

constexpr StatRow GeneralStats[] = {
    {"Stat Time Played", StatTypes::TimePlayed},
    {"Stat Buildings Built", StatTypes::BuildingsBuilt},
    {"Stat Buildings Upgraded", StatTypes::BuildingsUpgraded},
    {"Stat Buildings Destroyed", StatTypes::BuildingsDestroyed},
    {"Stat Knowledge Spent", StatTypes::KnowledgeSpent},
    {"Stat Research Completed", StatTypes::ResearchCompleted},
    {"Stat Relics Found", StatTypes::RelicsFound},
    {"Stat Relic Collections Completed", StatTypes::RelicCollectionsCompleted},
    {"Stat Gems Earned", StatTypes::GemsEarned},
    {"Stat Loot Boxes Opened", StatTypes::LootBoxesOpened},
    {"Stat Loot Boxes Upgraded", StatTypes::LootBoxesUpgraded},
    {"Stat Boosts Used", StatTypes::BoostsUsed},
    {"Stat Campaign Objectives Completed", StatTypes::CampaignObjectivesCompleted},
    {"Stat Map Objectives Completed", StatTypes::MapObjectivesCompleted},
};
constexpr StatRow ResourcesStats[] = {
    {"Stat Resources Earned By Tapping", StatTypes::ResourcesEarnedByTapping},
    {"Stat Natural Resources Gathered", StatTypes::NaturalResourcesGathered},
    {"Stat Manufactured Resources Produced", StatTypes::ManufacturedResourcesProduced},
    {"Stat Resources Spent", StatTypes::ResourcesSpent},
};
constexpr StatRow ExplorationStats[] = {
    {"Stat Times Scouted", StatTypes::TimesScouted},
    {"Stat Largest Scout Distance", StatTypes::LargestScoutDistance},
    {"Stat Settlements Made", StatTypes::SettlementsMade},
    {"Stat Explored Land", StatTypes::ExploredLand},
    {"Stat Wild Life Found", StatTypes::WildLifeFound},
    {"Stat Enemy Troops Found", StatTypes::EnemyTroopsFound},
    {"Stat Enemy Bases Found", StatTypes::EnemyBasesFound},
    {"Stat Ruins Found", StatTypes::RuinsFound},
    {"Stat Ruins Explored", StatTypes::RuinsExplored},
};
constexpr StatRow CombatStats[] = {
    {"Stat Troops Trained", StatTypes::TroopsTrained},
    {"Stat Troops Lost", StatTypes::TroopsLost},
    {"Stat Enemy Troops Bribed", StatTypes::EnemyTroopsBribed},
    {"Stat Enemy Troops Defeated", StatTypes::EnemyTroopsDefeated},
    {"Stat Wild Life Tamed", StatTypes::WildLifeTamed},
    {"Stat Wild Life Defeated", StatTypes::WildLifeDefeated},
};

// Time played is counted in seconds and goes through ticks to be split into parts: 93784 becomes 1
// day, 2 hours, 3 minutes and 4 seconds. The multiplication saturates, so a huge count stops at
// the limit instead of overflowing. The other statistics are plain numbers.
std::string valueText(StatTypes stat) {
    const int64_t value = StatTracker::Instance().GetGameStat(stat);
    if (stat != StatTypes::TimePlayed)
        return Text::FormatNumber(value, "N0");
    const Ticks::Span time = Ticks::ToSpan(Numeric::SaturatingMultiply(value, TicksPerSecond));
    return Localize("Format Time Total Played", time.Days, time.Hours, time.Minutes, time.Seconds);
}

// The server's entries, added up by where the points came from.
struct PointSums {
    // The positions are the type numbers that the server writes: 0 for islands, 1 for campaign, 2
    // for event, 3 for passive. Reordering these names would book points under the wrong source.
    enum class Source { Islands, Campaign, Event, Passive };

    int64_t Islands = 0, Campaign = 0, Event = 0, Passive = 0, Total = 0;
    // Taken from the latest event entry, so with several of them the last one names the event,
    // while their points are still added together.
    int EventNumber = 0;

    void Add(const std::string& entry) {
        std::vector<std::string> parts = Text::SplitToList(entry);
        // An entry has two or three fields. Padding to three makes the reads of parts[1] and
        // parts[2] below valid even for a short entry; extra fields are dropped.
        parts.resize(3);
        // An amount that cannot be parsed counts as zero, so one bad entry does not stop the rest
        // from being added.
        const int64_t amount = Text::TryParse<int64_t>(parts[1]).value_or(0);
        const auto addTo = [amount](int64_t& sum) { sum = Numeric::SaturatingAdd(sum, amount); };

        // The total is raised before the type is looked at. An entry of an unlisted type, such as
        // "7,50", therefore adds 50 to the total and to none of the lines. A type that cannot be
        // parsed becomes -1, which matches no case and ends the same way.
        addTo(Total);
        switch (static_cast<Source>(Text::TryParse<int32_t>(parts[0]).value_or(-1))) {
        case Source::Islands: addTo(Islands); break;
        case Source::Campaign: addTo(Campaign); break;
        case Source::Passive: addTo(Passive); break;
        case Source::Event:
            addTo(Event);
            EventNumber = Text::TryParse<int32_t>(parts[2]).value_or(0);
            break;
        }
    }
};

Node pointsLine(const Caption& source, const Binding& widget) {
    return Row(Theme::Value(source).Grow(), Make<ResourceWidget>(AmountStyle{.ShowMax = false}).As(widget));
}

// The same number serves as amount and maximum; the widgets of this dialog are built with ShowMax
// off, so one figure appears.
void showPoints(ResourceWidget* widget, int64_t points) {
    widget->SetResource(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::VictoryPoints));
    widget->SetValues(points, points);
}

} // namespace

Node GameResultDialog::layout() {
    Node offer = Row(Theme::OutlinedText(Key{"Label Get Bonus VP"}), Theme::Icon(BIND(BonusCostIcon), 34),
        Theme::OutlinedText(BIND(BonusCost)));
    Node choices = Row(Theme::ColoredButton(
                           Palette::Gold, offer.Gap(Theme::SmallGap), OnTap(&GameResultDialog::OnEndCampaignWithBonus))
                           .As(BIND(GetMoreVPButton))
                           .AlignX(Align::Stretch)
                           .Grow(),
        Theme::PrimaryButton(Key{"Button End"}, OnTap(&GameResultDialog::OnEndCampaign)).Named("EndButton").Width(220));
    Node report = Column(Theme::Celebrated("Art/UI/Trophy.png", 110), breakdown(),
        ListOf<GameResultCategory>(Column().Gap(Theme::Gap)).As(BIND(StatArea)));
    return Theme::Menu(Key{"Title Campaign Results"}, {},
        Theme::ScrollArea(report.Gap(Theme::Gap)).Edit<ScrollView>([](ScrollView& view) {
            // The report is longer than a reused view may have been left scrolled, so it starts
            // from the top when shown again.
            view.RewindsWhenShown = true;
        }),
        choices.Gap(Theme::Gap));
}

Node GameResultDialog::breakdown() {
    const AmountStyle total{.ShowMax = false, .IconSize = 52, .FontSize = 38};
    return Theme::Card(Theme::SectionTitle(Key{"Label Campaign Reward"}),
        pointsLine(Key{"Label Island Completion"}, BIND(IslandVP)),
        pointsLine(Key{"Label Campaign Objectives"}, BIND(CampaignVP)).As(BIND(CampaignVPArea)),
        pointsLine(BIND(EventBonusVPText), BIND(EventBonusVP)).As(BIND(EventBonusVPArea)),
        pointsLine(BIND(PassiveBonusVPText), BIND(PassiveBonusVP)).As(BIND(PassiveBonusVPArea)), Theme::Divider(),
        Row(Theme::Heading(Key{"Label Total"}).Grow(), Make<ResourceWidget>(total).As(BIND(TotalVP))));
}

void GameResultDialog::OnEnable() {
    // The price shown here and the one checked in OnEndCampaignWithBonus come from the same
    // variable, so the two must be changed together.
    BonusCost->SetText(std::to_string(Client::Instance().CurrentVariables->DoubleVPCost));
    BonusCostIcon->Sprite = SpriteAt(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Gem)->Icon);
    fillStatistics();
}

void GameResultDialog::fillStatistics() {
    // Taking a span lets one lambda serve tables of different lengths. Names and values are turned
    // into text at this point, so the list is a snapshot that does not follow later changes of the
    // counters.
    const auto addCategory = [this](const char* headerKey, std::span<const StatRow> rows) {
        std::vector<GameResultCategory::Stat> stats;
        for (const StatRow& row : rows)
            stats.push_back({Localize(row.NameKey), valueText(row.Stat)});
        StatArea->Add("Category").SetData(Localize(headerKey), stats);
    };
    // Without this, showing the dialog a second time would add the four categories below the
    // earlier ones.
    StatArea->Clear();
    addCategory("Stat Header General", GeneralStats);
    addCategory("Stat Header Resources", ResourcesStats);
    addCategory("Stat Header Exploration", ExplorationStats);
    addCategory("Stat Header Combat", CombatStats);
}

void GameResultDialog::SetResults(const std::vector<std::string>& vpResults) {
    // The sums start from zero on each call, so calling again replaces the figures instead of
    // adding to them.
    PointSums sums;
    for (const std::string& entry : vpResults)
        sums.Add(entry);

    showPoints(IslandVP, sums.Islands);
    showPoints(CampaignVP, sums.Campaign);
    showPoints(EventBonusVP, sums.Event);
    showPoints(PassiveBonusVP, sums.Passive);
    showPoints(TotalVP, sums.Total);
    // The campaign, event and passive lines disappear when they have nothing to show. The island
    // line has no such switch and stays, even at zero.
    CampaignVPArea->SetActive(sums.Campaign > 0);
    EventBonusVPArea->SetActive(sums.Event > 0);
    PassiveBonusVPArea->SetActive(sums.Passive > 0);
    // Doubling zero points would cost gems for nothing, so the bonus button needs a positive
    // total. The plain button stays usable.
    GetMoreVPButton->SetInteractable(sums.Total > 0);

    // The event's number is part of the localization key: event 3 looks up "Label VP Bonus Event
    // 3". Without event points the line is hidden, so its text can stay as it is.
    if (sums.Event > 0)
        EventBonusVPText->SetText(Localize(Text::Format("Label VP Bonus Event {0}", sums.EventNumber)));
    // The bonus is a factor, and the label wants the percentage above one: 1.25 gives 1.25 * 100 -
    // 100 = 25.
    const double multiplier = OstrelProgressionManager::Instance().GetVictoryPointBonus();
    PassiveBonusVPText->SetText(Localize("Format Bonus VP +X%", Numeric::ToInt32(multiplier * 100 - 100)));
}

void GameResultDialog::OnEndCampaignWithBonus() {
    // When this check fails, nothing is sent and the campaign goes on, with the dialog still open
    // for another choice.
    if (UIManager::Instance->HasGemsOrUpsell(Client::Instance().CurrentVariables->DoubleVPCost))
        bankVictoryPoints(true);
}

// Shared by both buttons; the flag tells the server whether to double. The reply handler captures
// the UIManager and not this dialog, so it does not depend on the window's state when the answer
// arrives.
void GameResultDialog::bankVictoryPoints(bool isDoubling) {
    UIManager& ui = *UIManager::Instance;
    CommandController::Instance().EndCampaignAndBankVP(
        isDoubling, ui.WaitForServer([&ui](int32_t earnedVP) { ui.ShowOstrelProgressionScreen(earnedVP); }));
}

} // namespace Game
