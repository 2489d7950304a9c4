#pragma once

#include "core/data/Def.h"
#include "core/util/OrderedStringMap.h"
#include "model/economy/research/UpgradeDefinition.h"

#include <optional>
#include <vector>

namespace Model {

struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct SyncInitialSessionDataEvent;

// The player's research: what is done, and the one entry that knowledge production currently flows into.
class Upgrades {
public:
    struct SaveDataContainer {
        std::string UpgradeBeingResearched;
        std::vector<std::string> ResearchedUpgrades;
        std::vector<std::string> UpgradeProgress;
        std::vector<int64_t> UpgradeProgressAmount;
        std::vector<std::string> ResearchHistory;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (),
            (UpgradeBeingResearched, ResearchedUpgrades, UpgradeProgress, UpgradeProgressAmount, ResearchHistory), (),
            ())
    };

    OrderedStringMap<bool> ResearchedUpgrades;
    OrderedStringMap<int64_t> UpgradeProgress; // knowledge invested, kept when the selection changes
    Def<UpgradeDefinition> UpgradeBeingResearched;
    std::vector<std::string> ResearchHistory; // the last three completed, oldest first
    bool HasSandAnchors = false;

    Upgrades();
    Upgrades(const Upgrades&) = delete;
    ~Upgrades();

    void ClearState();
    void ClearStateForNewGame() { ClearState(); }
    void StartNewCampaign();
    // Research schedules no notifications of its own.
    void ScheduleLocalNotes() {}

    bool IsResearched(std::string_view id) const { return ResearchedUpgrades.contains(id); }
    int64_t GetUpgradeProgress(std::string_view id) const;
    bool HasUpgradesToResearch() const;

    void StartResearching(const Def<UpgradeDefinition>& definition);
    // Grants a research for free. The id may be a marker that is not in the tech tree.
    void ReceiveUpgrade(const std::string& id);
    void ProcessUpdates(int64_t updatesToProcess);
    void CompleteCurrentResearch();

    // Nothing while no research is selected or no knowledge is produced.
    std::optional<double> GetUpgradeTimeRemainingInSeconds();
    // The gems that skip this many minutes.
    static int64_t GetUpgradeCompletionCost(int64_t minutes);
    // False, at a price of 0, when there is no time remaining to pay for.
    bool CanCompleteResearchWithPremiumCurrency(int64_t& price);

    // The state as it is saved, and as it travels to the next island, which starts without a selection.
    std::string GetUpgradesStateJson(bool isForNewIsland) const;
    void RemoveTempUpgrades();

private:
    void setUpgradesState(std::string_view text);
    void ensureStartingUpgradesUnlocked();
    void markResearched(const std::string& id);

    void listen(bool isListening);
    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onSyncInitialSessionData(const SyncInitialSessionDataEvent& e);
};

} // namespace Model
