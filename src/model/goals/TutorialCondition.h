#pragma once

#include <boost/describe/enum.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Model {

struct CombatStartedEvent;
struct CombatVictoryEvent;
struct DialogClosedEvent;
struct DialogOpenedEvent;
struct ResearchCompletedEvent;
struct ResearchStartedEvent;
struct ResourceChangedEvent;
struct StructureBuiltEvent;
struct StructureUpgradedEvent;
struct TabSelectedEvent;
struct TerrainLootSpawnEvent;
struct TerrainScoutedEvent;
struct UserTappedScreenEvent;

// One thing that a tutorial asks the player to do. While registered, it calls back each time an event meets it.
class TutorialCondition {
public:
    enum class Conditions {
        Invalid,
        CollectResource,
        OwnResource,
        Tap,
        Build,
        CanBuild,
        OwnBuilding,
        Upgrade,
        Researching,
        Researched,
        ScoutCount,
        OpenDialog,
        CloseDialog,
        StartBattle,
        DefeatEnemy,
        Reward,
        OpenTab
    };
    BOOST_DESCRIBE_NESTED_ENUM(Conditions, Invalid, CollectResource, OwnResource, Tap, Build, CanBuild, OwnBuilding,
        Upgrade, Researching, Researched, ScoutCount, OpenDialog, CloseDialog, StartBattle, DefeatEnemy, Reward,
        OpenTab)

    // An id or a name, with how many of it.
    struct Subject {
        std::string Id;
        int Count = 1;
        bool operator==(const Subject&) const = default;
    };

    // A listener is known by its target, so unregistering needs only that: RegisterEvents(false, {this}).
    struct ConditionCallback {
        const void* Target = nullptr;
        std::function<void(const TutorialCondition&)> Call = {};
    };

    Conditions Condition = Conditions::Invalid;
    std::vector<Subject> Data;

    // The data is "id", "id,count,id,count..." or "Building,structure,resource" for what that structure costs in that
    // resource. Throws DataError if the kind needs data and this is malformed or names nothing.
    TutorialCondition(std::string_view condition, std::string_view data);
    ~TutorialCondition();
    TutorialCondition(const TutorialCondition&) = delete;
    TutorialCondition& operator=(const TutorialCondition&) = delete;

    // Unregistering stops the condition listening, whichever callbacks remain.
    void RegisterEvents(bool isRegistering, ConditionCallback callback);
    bool IsConditionAlreadyMet() const;
    // The condition's line in the checklist.
    std::string BuildProgressEntryText() const;
    void OnConditionMet() const;

private:
    const Subject& subject() const { return Data.front(); }
    void validateData() const;
    void listen(bool isListening);
    void meetIfSubjectIs(const std::string& id) const;
    void meetIfAlreadyMet() const;

    void onResourceCollected(const TerrainLootSpawnEvent& e);
    void onResourceChanged(const ResourceChangedEvent& e);
    void onScreenTapped(const UserTappedScreenEvent& e);
    void onStructureBuilt(const StructureBuiltEvent& e);
    void onStructureUpgraded(const StructureUpgradedEvent& e);
    void onResearchStarted(const ResearchStartedEvent& e);
    void onResearchCompleted(const ResearchCompletedEvent& e);
    void onTerrainScouted(const TerrainScoutedEvent& e);
    void onDialogOpened(const DialogOpenedEvent& e);
    void onDialogClosed(const DialogClosedEvent& e);
    void onCombatStarted(const CombatStartedEvent& e);
    void onCombatVictory(const CombatVictoryEvent& e);
    void onTabSelected(const TabSelectedEvent& e);

    std::vector<ConditionCallback> onConditionMet;
};

} // namespace Model
