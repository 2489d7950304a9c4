#pragma once

#include "core/data/Def.h"
#include "core/util/OrderedStringMap.h"
#include "core/util/Singleton.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace Model {

struct GameStartedEvent;
struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct ResearchCompletedEvent;
struct ResearchReceivedEvent;
struct StructureBuiltEvent;
struct StructureDefinition;
struct UpgradeDefinition;

// Follows the tech tree to know what may be built and researched, and keeps the marks behind the menus' NEW badges.
class UnlockManager : public Singleton<UnlockManager> {
public:
    struct SaveDataContainer {
        bool HasNewUpgrades = false;
        bool HasNewStructures = false;
        // These three are copies of the live sets, made when saving.
        std::vector<std::string> UpgradesUnlocked;
        std::vector<std::string> StructuresUnlocked;
        std::vector<std::string> StructuresBuilt;
        std::vector<std::string> NewStructuresUnlocked;                // not placed yet
        std::vector<std::string> NewStructuresNotViewedWhileBuildable; // not seen in the menu while affordable
        std::vector<std::string> NewUpgradesUnlocked;                  // not selected in the menu yet
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (),
            (HasNewUpgrades, HasNewStructures, UpgradesUnlocked, StructuresUnlocked, StructuresBuilt,
                NewStructuresUnlocked, NewStructuresNotViewedWhileBuildable, NewUpgradesUnlocked),
            (), ())
    };

    UnlockManager();

    void ClearState();
    void ClearStateForNewGame() { ClearState(); }

    // In the build menu's order: by rank, then by name.
    std::vector<Def<StructureDefinition>> GetAllUnlockedStructures() const;
    std::vector<Def<UpgradeDefinition>> GetAllUnlockedUpgrades() const;
    std::vector<Def<StructureDefinition>> GetAllBuiltStructures() const;
    bool HasBuiltStructure(std::string_view id) const { return structuresBuilt.contains(id); }

    const std::vector<std::string>& GetNewlyUnlockedStructures() const { return saveData.NewStructuresUnlocked; }
    const std::vector<std::string>& GetNewlyUnlockedUpgrades() const { return saveData.NewUpgradesUnlocked; }
    bool HasNewlyUnlockedStructures() const { return !saveData.NewStructuresUnlocked.empty(); }
    bool HasNewlyUnlockedUpgrades() const { return !saveData.NewUpgradesUnlocked.empty(); }
    bool HasNewStructuresNotViewedWhileBuildable() const;
    // Whether one of those can be paid for now.
    bool HasNewBuildableStructure() const;

    // What the menus report, to take the marks off.
    void OnBuildMenuOpened();
    void OnUpgradeMenuOpened() { saveData.HasNewUpgrades = false; }
    void OnNewStructureBuilt(const std::string& id);
    void OnNewUpgradeViewed(const std::string& id);

    // Each marks and announces an id once.
    void StructureUnlocked(const Def<StructureDefinition>& definition);
    void UpgradeUnlocked(const Def<UpgradeDefinition>& definition);

private:
    void unlockFeaturesFromUpgrade(const std::string& id);
    void unlockFeaturesFromStructure(const std::string& id);
    void forgetUnknownIds();

    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onGameStarted(const GameStartedEvent& e);
    void onResearchReceived(const ResearchReceivedEvent& e);
    void onResearchCompleted(const ResearchCompletedEvent& e);
    void onStructureBuilt(const StructureBuiltEvent& e);

    SaveDataContainer saveData;
    OrderedStringMap<bool> upgradesUnlocked;
    OrderedStringMap<bool> structuresUnlocked;
    OrderedStringMap<bool> structuresBuilt;
};

} // namespace Model
