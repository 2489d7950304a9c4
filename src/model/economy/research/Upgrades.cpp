/*
 * Lets knowledge production flow into one selected research until it meets the cost on the current
 * island, then records it as done and tells listeners through events. The time estimate, and the
 * gem price based on it, use the same rates as ProcessUpdates and must stay in step with it.
 * Finished ids and progress are kept apart, since progress outlives both a change of selection and
 * the removal of a finished mark. Saves and the session data for a new island both come in through
 * setUpgradesState, which clears the old state first.
 */
#include "model/economy/research/Upgrades.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "core/util/DictionaryExtensions.h"
#include "core/util/Numeric.h"
#include "model/economy/StoredState.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/TerrainManager.h"
#include "net/commands/PlayerSessionData.h"

#include <algorithm>

namespace Model {
namespace {

constexpr std::string_view SandAnchors = "DeepSandAnchors1";
constexpr size_t HistoryLength = 3;
constexpr int64_t SecondsPerMinute = 60;

// Knowledge a second. Research is fed by the production figure; the stock is never touched.
struct KnowledgeRates {
    int64_t Normal = 0;
    int64_t Boosted = 0;
    int64_t BoostSeconds = 0;
};

KnowledgeRates knowledgeRates() {
    Inventory& inventory = Client::Instance().Inventory;
    const double bonus = OstrelProgressionManager::Instance().GetKnowledgeBonus();
    const int64_t production = std::max<int64_t>(inventory.GetResourceInfo(ResourceIds::Knowledge).Production, 0);

    KnowledgeRates rates;
    // This call also fills BoostSeconds, which nothing else here sets. The boost is added to the
    // bonus, not multiplied with it: a bonus of 1.5 and a boost of 2 scale production by 2.5.
    const double boost = inventory.GetKnowledgeBoostMultiplier(rates.BoostSeconds);
    rates.Normal = Numeric::Scale(production, bonus);
    rates.Boosted = Numeric::Scale(production, bonus - 1 + boost);
    return rates;
}

int64_t costHere(const UpgradeDefinition& research) {
    return research.GetCost(TerrainManager::Instance().Info.IslandNumber);
}

// Progress can lie beyond a cost that the content has lowered since.
int64_t knowledgeLacking(const UpgradeDefinition& research, int64_t progress) {
    return std::max<int64_t>(Numeric::SaturatingSubtract(costHere(research), progress), 0);
}

} // namespace

Upgrades::Upgrades() {
    listen(true);
}

Upgrades::~Upgrades() {
    listen(false);
}

// Constructor and destructor share this list, so a handler added here is also taken off again
// before the object it points to is gone.
void Upgrades::listen(bool isListening) {
    EventManager& events = EventManager::Instance();
    events.RegisterListener(this, &Upgrades::onSaveGameState, isListening);
    events.RegisterListener(this, &Upgrades::onLoadGameState, isListening);
    events.RegisterListener(this, &Upgrades::onSyncInitialSessionData, isListening);
}

void Upgrades::ClearState() {
    ResearchedUpgrades.clear();
    UpgradeProgress.clear();
    UpgradeBeingResearched = nullptr;
    ResearchHistory.clear();
    HasSandAnchors = false;
}

void Upgrades::StartNewCampaign() {
    ClearState();
    ensureStartingUpgradesUnlocked();
}

void Upgrades::ensureStartingUpgradesUnlocked() {
    // Repeating this on a state that already holds the starting research changes nothing, as
    // ReceiveUpgrade skips finished ids and raises no second event.
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions()) {
        const bool needsNothing =
            research->RequiredUpgrade.empty() && research->RequiredTask.empty() && research->RequiredBuilding.empty();
        if (needsNothing && !research->Disabled)
            ReceiveUpgrade(research->Id);
    }
}

// The progress stays, and counts against the higher cost on the next island.
void Upgrades::RemoveTempUpgrades() {
    for (const std::string& id : UpgradeDatabase::Instance().GetAllTempUpgrades())
        ResearchedUpgrades.erase(id);
}

int64_t Upgrades::GetUpgradeProgress(std::string_view id) const {
    const auto found = UpgradeProgress.find(id);
    return found == UpgradeProgress.end() ? 0 : found->second;
}

bool Upgrades::HasUpgradesToResearch() const {
    return std::ranges::any_of(UpgradeDatabase::Instance().GetAllDefinitions(), [this](const auto& research) {
        return !research->Disabled && !IsResearched(research->Id) &&
               (research->RequiredUpgrade.empty() || IsResearched(research->RequiredUpgrade));
    });
}

void Upgrades::StartResearching(const Def<UpgradeDefinition>& definition) {
    Client::Instance().QueueSave();
    // Selecting a finished research clears the selection and announces nothing.
    UpgradeBeingResearched = IsResearched(definition->Id) ? nullptr : definition;
    if (UpgradeBeingResearched)
        EventManager::Instance().Raise(ResearchStartedEvent{.Definition = UpgradeBeingResearched});
}

void Upgrades::ReceiveUpgrade(const std::string& id) {
    if (IsResearched(id))
        return;
    markResearched(id);
    EventManager::Instance().Raise(ResearchReceivedEvent{.Id = id});
}

// Use this instead of writing to ResearchedUpgrades directly, or HasSandAnchors falls behind. The
// flag is not part of the save, so loading restores it through here too.
void Upgrades::markResearched(const std::string& id) {
    ResearchedUpgrades[id] = true;
    HasSandAnchors |= id == SandAnchors;
}

void Upgrades::ProcessUpdates(int64_t updatesToProcess) {
    if (!UpgradeBeingResearched)
        return;
    const KnowledgeRates rates = knowledgeRates();
    // Each update counts as one second. With 100 updates, 30 boosted seconds and rates of 20
    // boosted and 10 normal, 30 * 20 + 70 * 10 = 1300 is produced.
    const int64_t boostedSeconds = std::min(rates.BoostSeconds, updatesToProcess);
    const int64_t produced = Numeric::SaturatingAdd(Numeric::SaturatingMultiply(rates.Boosted, boostedSeconds),
        Numeric::SaturatingMultiply(rates.Normal, updatesToProcess - boostedSeconds));

    int64_t& progress = UpgradeProgress[UpgradeBeingResearched->Id];
    // Taken before completion overwrites the progress, so that the event reports just what was
    // used: with 500 lacking and 1300 produced it says 500, and the other 800 are dropped.
    const int64_t lacking = knowledgeLacking(*UpgradeBeingResearched, progress);
    if (produced < lacking)
        progress += produced;
    else
        CompleteCurrentResearch();
    EventManager::Instance().Raise(ResourceSpentEvent{.TotalKnowledge = std::min(produced, lacking)});
}

void Upgrades::CompleteCurrentResearch() {
    // Cleared before the event goes out, so that a listener can select the next research without
    // having it wiped afterwards.
    const Def<UpgradeDefinition> research = std::exchange(UpgradeBeingResearched, nullptr);
    if (!research)
        return;
    markResearched(research->Id);
    // Counts as fully paid even when completed early. If the cost was 150 here and is 200 on the
    // next island, 50 is lacking there.
    UpgradeProgress[research->Id] = costHere(*research);
    // A loop rather than a single erase, because a loaded history is taken over at whatever length
    // it has.
    while (ResearchHistory.size() >= HistoryLength)
        ResearchHistory.erase(ResearchHistory.begin());
    ResearchHistory.push_back(research->Id);
    EventManager::Instance().Raise(ResearchCompletedEvent{.Definition = research});
}

std::optional<double> Upgrades::GetUpgradeTimeRemainingInSeconds() {
    if (!UpgradeBeingResearched)
        return std::nullopt;
    const KnowledgeRates rates = knowledgeRates();
    const int64_t lacking = knowledgeLacking(*UpgradeBeingResearched, UpgradeProgress[UpgradeBeingResearched->Id]);
    if (rates.Normal <= 0)
        return std::nullopt;

    auto boostedSeconds = static_cast<double>(rates.BoostSeconds);
    // The boosted part ends when the boost or the lacking knowledge runs out, whichever is first.
    // With 100 lacking, a boosted rate of 20 for 3 seconds and a normal rate of 10, 60 flow in
    // boosted and the other 40 take 4 seconds, so the result is 7.
    if (rates.Boosted > 0)
        boostedSeconds = std::min(static_cast<double>(lacking) / static_cast<double>(rates.Boosted), boostedSeconds);
    const int64_t lackingAfterBoost =
        Numeric::SaturatingSubtract(lacking, Numeric::Scale(rates.Boosted, boostedSeconds));
    return static_cast<double>(lackingAfterBoost) / static_cast<double>(rates.Normal) + boostedSeconds;
}

int64_t Upgrades::GetUpgradeCompletionCost(int64_t minutes) {
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    if (minutes < variables.UpgradeFreeRangeInMinutes)
        return 0;
    // A started timeframe is charged in full, and an exact multiple already starts the next: with
    // timeframes of 30 minutes, 29 minutes cost one and 30 cost two. The lower bound of 1 prevents
    // a division by zero.
    const int64_t timeframes = Numeric::SaturatingAdd(minutes / std::max(variables.UpgradeTimeframeInMinutes, 1), 1);
    return Numeric::SaturatingMultiply(timeframes, variables.UpgradeCostPerTimeframe);
}

bool Upgrades::CanCompleteResearchWithPremiumCurrency(int64_t& price) {
    price = 0;
    const std::optional<double> seconds = GetUpgradeTimeRemainingInSeconds();
    if (!seconds)
        return false;
    // Partial minutes are dropped, so 299 seconds are priced as 4 minutes. The price is also set
    // when the gems do not suffice.
    price = GetUpgradeCompletionCost(Numeric::ToInt64(*seconds) / SecondsPerMinute);
    return price == 0 || Client::Instance().Inventory.GetResourceInfo(ResourceIds::Gem).Value() >= price;
}

std::string Upgrades::GetUpgradesStateJson(bool isForNewIsland) const {
    SaveDataContainer saveData{
        .ResearchedUpgrades = DictionaryExtensions::GetKeyList(ResearchedUpgrades), .ResearchHistory = ResearchHistory};
    if (UpgradeBeingResearched && !isForNewIsland)
        saveData.UpgradeBeingResearched = UpgradeBeingResearched->Id;
    // The two lists are matched by index on loading, so they must be filled together.
    for (const auto& [id, knowledge] : UpgradeProgress) {
        saveData.UpgradeProgress.push_back(id);
        saveData.UpgradeProgressAmount.push_back(knowledge);
    }
    return Json::Write(saveData);
}

void Upgrades::setUpgradesState(std::string_view text) {
    ClearState();
    const std::optional<SaveDataContainer> saveData = Json::ReadIfAny<SaveDataContainer>(text);
    if (!saveData)
        return;
    // Checked before anything is filled in, so a throw leaves the state cleared. Surplus amounts
    // are ignored.
    if (saveData->UpgradeProgressAmount.size() < saveData->UpgradeProgress.size())
        throw DataError("UpgradeProgressAmount is shorter than UpgradeProgress");

    if (const std::string& id = saveData->UpgradeBeingResearched; !id.empty()) {
        UpgradeBeingResearched = UpgradeDatabase::Instance().GetDefinitionById(id);
        if (!UpgradeBeingResearched)
            StoredState::ReportUnknown("research", id);
    }
    ResearchHistory = saveData->ResearchHistory;
    for (size_t i = 0; i < saveData->UpgradeProgress.size(); ++i)
        UpgradeProgress.try_emplace(saveData->UpgradeProgress[i], saveData->UpgradeProgressAmount[i]);
    // ReceiveUpgrade would announce old research again on each load. The ids are not looked up, as
    // markers from outside the tech tree may be among them.
    for (const std::string& id : saveData->ResearchedUpgrades)
        markResearched(id);
}

void Upgrades::onSaveGameState(const GameStateSaveEvent& e) {
    e.GameState.UpgradeEntity = GetUpgradesStateJson(/*isForNewIsland=*/false);
}

void Upgrades::onLoadGameState(const GameStateLoadEvent& e) {
    Client::LogWithSW("LoadGameState Upgrades Json");
    setUpgradesState(e.GameState.UpgradeEntity);
    Client::LogWithSW("LoadGameState Upgrades");
}

void Upgrades::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    // On a continued island the save is newer than what the server holds.
    if (!e.SessionData.IsNewIsland && !ModelHost::Current().IsNewIsland())
        return;
    // Unreadable data is reported and leaves an empty state, to which the starting research is
    // then granted.
    try {
        setUpgradesState(e.SessionData.UpgradesState);
    } catch (const DataError& error) {
        StoredState::ReportUnreadable("UpgradesState", error);
    }
    // Granting comes before the removal, so a temporary id among the starting research does not
    // stay.
    ensureStartingUpgradesUnlocked();
    RemoveTempUpgrades();
    UpgradeBeingResearched = nullptr;
}

} // namespace Model
