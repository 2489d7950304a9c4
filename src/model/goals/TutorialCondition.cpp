/*
 * Decides when a step of the tutorial is fulfilled. The constructor parses the condition and its
 * data into subjects, pairs of an id and a count, and checks their ids against the databases.
 * RegisterEvents then stores a callback and subscribes to the events that suit the condition.
 * Handlers compare the event with the first subject or ask IsConditionAlreadyMet again, and on
 * success OnConditionMet calls the listeners. The same question can be asked directly for steps
 * fulfilled before anyone listened.
 */
#include "model/goals/TutorialCondition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"

#include <algorithm>

namespace Model {
namespace {

using Subject = TutorialCondition::Subject;

// Looks an id up in the given database and throws DataError if it is missing, so callers can use
// the result without a null check.
template <class Database>
auto require(std::string_view what, const std::string& id) {
    const auto definition = Database::Instance().GetDefinitionById(id);
    if (!definition)
        throw DataError(Text::Format("there is no {0} \"{1}\"", what, id));
    return definition;
}

Def<ResourceDefinition> resource(const std::string& id) {
    return require<ResourceDatabase>("resource", id);
}

Def<StructureDefinition> structure(const std::string& id) {
    return require<StructureDatabase>("structure", id);
}

Def<UpgradeDefinition> research(const std::string& id) {
    return require<UpgradeDatabase>("research", id);
}

Def<EnemyDefinition> enemy(const std::string& id) {
    return require<EnemyDatabase>("enemy", id);
}

int countOwned(const std::string& structureId) {
    return EntityManager::Instance().GetStructuresOwnedByTypeCount(
        StructureDatabase::Instance().GetDefinitionById(structureId));
}

// Turns a building and one of its resources into a subject whose count is the build cost. If x
// costs 30 of y, "Building,x,y" gives {y, 30}, so the content need not repeat the price.
std::vector<Subject> costOfBuilding(const std::string& structureId, const std::string& resourceId) {
    const Def<StructureDefinition> building = structure(structureId);
    for (const ResourceCost& cost : building->BuildCost)
        if (cost.Resource->Id == resourceId)
            return {{resourceId, Numeric::Saturate<int>(cost.Cost)}};
    // No subject when the building does not cost that resource. validateData then rejects the
    // condition for having no data, unless it is one that needs none.
    return {};
}

// Reads three forms: a lone id, which counts as 1; "Building" with a structure and a resource; and
// a flat list of pairs. "a,5,b,3" becomes {a, 5} and {b, 3}.
std::vector<Subject> parseData(std::string_view data) {
    if (data.empty())
        return {};
    const std::vector<std::string> pieces = Text::Split(data, ',');
    if (pieces.size() == 1)
        return {{pieces[0], 1}};
    // Tested before the pairs, since the three pieces of this form would fail the check for an
    // even number.
    if (pieces[0] == "Building") {
        if (pieces.size() < 3)
            throw DataError(Text::Format("\"{0}\" names no resource", data));
        return costOfBuilding(pieces[1], pieces[2]);
    }
    // The loop below reads i + 1, which stays in range only for an even number of pieces. "a,5,b"
    // is refused here.
    if (pieces.size() % 2 != 0)
        throw DataError(Text::Format("\"{0}\" is not a list of pairs", data));

    std::vector<Subject> subjects;
    for (size_t i = 0; i < pieces.size(); i += 2)
        subjects.push_back({pieces[i], Text::Parse<int>(pieces[i + 1])});
    return subjects;
}

} // namespace

TutorialCondition::TutorialCondition(std::string_view condition, std::string_view data)
    : Condition(EnumUtil<Conditions>::TryParse(condition)), Data(parseData(data)) {
    validateData();
}

TutorialCondition::~TutorialCondition() {
    // The subscriptions refer to this object, so they must end with it, or a later event would
    // call into destroyed memory.
    listen(false);
}

// Mistakes in the content show when it loads, not when a player reaches that step.
void TutorialCondition::validateData() const {
    using enum Conditions;
    // These conditions never look at a subject, so empty data is fine for them.
    if (Condition == Invalid || Condition == Tap || Condition == Reward)
        return;
    if (Data.empty())
        throw DataError(Text::Format("the condition {0} has no data", EnumUtil<Conditions>::Name(Condition)));

    // The lookups are made for their exceptions and the results are dropped. Dialog names, tab
    // names and scout counts have no lookup here and need only be present.
    switch (Condition) {
    case CollectResource:
    case OwnResource: resource(subject().Id); break;
    case Build:
    case CanBuild:
    case Upgrade: structure(subject().Id); break;
    case OwnBuilding:
        // This condition may name several buildings, so all of them are checked, not just the
        // first.
        for (const Subject& building : Data)
            structure(building.Id);
        break;
    case Researching:
    case Researched: research(subject().Id); break;
    case StartBattle:
    case DefeatEnemy: enemy(subject().Id); break;
    default: break;
    }
}

void TutorialCondition::RegisterEvents(bool isRegistering, ConditionCallback callback) {
    // The old entry of the same target goes first in both directions. Registering twice therefore
    // replaces the callback instead of calling the target twice.
    std::erase_if(onConditionMet, [&](const ConditionCallback& known) { return known.Target == callback.Target; });
    if (isRegistering && callback.Call)
        onConditionMet.push_back(std::move(callback));

    if (Condition == Conditions::Invalid)
        Client::LogError("Tutorial Condition missing event handler: Invalid");
    listen(isRegistering);
}

// Subscribes or unsubscribes through one switch, so both directions always cover the same handlers
// for a condition.
void TutorialCondition::listen(bool isListening) {
    const auto to = [&](auto handler) { EventManager::Instance().RegisterListener(this, handler, isListening); };
    switch (Condition) {
        using enum Conditions;
    case CollectResource: to(&TutorialCondition::onResourceCollected); break;
    case OwnResource:
    case CanBuild: to(&TutorialCondition::onResourceChanged); break;
    case Tap: to(&TutorialCondition::onScreenTapped); break;
    case Build: to(&TutorialCondition::onStructureBuilt); break;
    // Ownership can change by building or by upgrading, so both events prompt a new check.
    case OwnBuilding:
        to(&TutorialCondition::onStructureBuilt);
        to(&TutorialCondition::onStructureUpgraded);
        break;
    case Upgrade: to(&TutorialCondition::onStructureUpgraded); break;
    case Researching: to(&TutorialCondition::onResearchStarted); break;
    case Researched: to(&TutorialCondition::onResearchCompleted); break;
    case ScoutCount: to(&TutorialCondition::onTerrainScouted); break;
    case OpenDialog: to(&TutorialCondition::onDialogOpened); break;
    case CloseDialog: to(&TutorialCondition::onDialogClosed); break;
    case StartBattle: to(&TutorialCondition::onCombatStarted); break;
    case DefeatEnemy: to(&TutorialCondition::onCombatVictory); break;
    case OpenTab: to(&TutorialCondition::onTabSelected); break;
    case Reward:
    case Invalid: break;
    }
}

bool TutorialCondition::IsConditionAlreadyMet() const {
    Client& client = Client::Instance();
    switch (Condition) {
        using enum Conditions;
    case OwnResource: return client.Inventory.GetResourceInfo(subject().Id).Value() >= subject().Count;
    case Build: return countOwned(subject().Id) > 0;
    case CanBuild: return client.Inventory.HasResources(structure(subject().Id)->BuildCost, 1.0);
    case OwnBuilding:
        // Every pair must be satisfied at once: {a, 2} and {b, 1} need two of a and one of b.
        return std::ranges::all_of(Data, [](const Subject& wanted) { return countOwned(wanted.Id) >= wanted.Count; });
    // The data names the building before its upgrade, so owning the structure it upgrades to is
    // the proof. onStructureUpgraded compares the old structure for the same reason.
    case Upgrade: return countOwned(structure(subject().Id)->UpgradeTo) > 0;
    case Researching: {
        const Def<UpgradeDefinition> current = client.Upgrades.UpgradeBeingResearched;
        // Research that is already finished passes as well, not just the one in progress.
        return (current && current->Id == subject().Id) || client.Upgrades.IsResearched(subject().Id);
    }
    case Researched: return client.Upgrades.IsResearched(subject().Id);
    // A reward has no event to wait for, so it counts as met whenever it is asked about.
    case Reward: return true;
    // The remaining conditions are about a moment, such as a tap or a dialog opening, which leaves
    // nothing to look up afterwards. They can be met only by an event.
    default: return false;
    }
}

std::string TutorialCondition::BuildProgressEntryText() const {
    switch (Condition) {
        using enum Conditions;
    case CollectResource:
    case OwnResource:
        return Localize("Format Condition Gather X", subject().Count, resource(subject().Id)->LocalizedName());
    case Tap: return "Tap the screen";
    case Build: return Localize("Format Condition Build X", structure(subject().Id)->LocalizedName(), subject().Count);
    case Upgrade: return Localize("Format Condition Upgrade X", structure(subject().Id)->LocalizedName());
    case Researching: return Localize("Format Condition Start Researching X", research(subject().Id)->GetUpgradeName());
    case Researched: return Localize("Format Condition Complete Research", research(subject().Id)->GetUpgradeName());
    case ScoutCount: return Localize("Format Condition Scout X", subject().Count);
    case OpenDialog: return Text::Format("Open the {0} screen", subject().Id);
    case CloseDialog: return Text::Format("Close the {0} screen", subject().Id);
    case StartBattle: return "Start a battle";
    case DefeatEnemy: return Localize("Format Condition Defeat X", enemy(subject().Id)->LocalizedName());
    case OpenTab: return Text::Format("Select the {0} tab", subject().Id);
    default: return Text::Format("Missing condition text: {0}", EnumUtil<Conditions>::Name(Condition));
    }
}

void TutorialCondition::OnConditionMet() const {
    // Listeners usually unregister when they are called, so the list is copied.
    for (const ConditionCallback& listener : std::vector(onConditionMet))
        listener.Call(*this);
}

void TutorialCondition::meetIfSubjectIs(const std::string& id) const {
    if (id == subject().Id)
        OnConditionMet();
}

// Used where the event does not settle the matter by itself and the whole condition has to be
// evaluated again.
void TutorialCondition::meetIfAlreadyMet() const {
    if (IsConditionAlreadyMet())
        OnConditionMet();
}

void TutorialCondition::onResourceCollected(const TerrainLootSpawnEvent& e) {
    meetIfSubjectIs(e.ResourceID);
}

// Any resource may have changed. CanBuild can depend on several, so the full check runs instead of
// a comparison with one id.
void TutorialCondition::onResourceChanged(const ResourceChangedEvent&) {
    meetIfAlreadyMet();
}

void TutorialCondition::onScreenTapped(const UserTappedScreenEvent&) {
    OnConditionMet();
}

void TutorialCondition::onStructureBuilt(const StructureBuiltEvent& e) {
    const std::string& builtId = e.Structure->Definition->Id;
    // OwnBuilding weighs all its subjects by what is owned now, so the building just finished does
    // not matter by itself.
    if (Condition == Conditions::OwnBuilding)
        meetIfAlreadyMet();
    else if (subject().Count < 2)
        meetIfSubjectIs(builtId);
    else if (countOwned(builtId) >= subject().Count) // Enough of any one building will do.
        OnConditionMet();
}

void TutorialCondition::onStructureUpgraded(const StructureUpgradedEvent& e) {
    if (Condition == Conditions::OwnBuilding)
        meetIfAlreadyMet();
    else
        meetIfSubjectIs(e.OldStructure->Id);
}

void TutorialCondition::onResearchStarted(const ResearchStartedEvent& e) {
    meetIfSubjectIs(e.Definition->Id);
}

void TutorialCondition::onResearchCompleted(const ResearchCompletedEvent& e) {
    meetIfSubjectIs(e.Definition->Id);
}

// The count is only for the checklist's wording: any scouting meets the condition.
void TutorialCondition::onTerrainScouted(const TerrainScoutedEvent&) {
    OnConditionMet();
}

// The match is by exact name, so the data must spell the dialog as the event does.
void TutorialCondition::onDialogOpened(const DialogOpenedEvent& e) {
    meetIfSubjectIs(e.DialogName);
}

void TutorialCondition::onDialogClosed(const DialogClosedEvent& e) {
    meetIfSubjectIs(e.DialogName);
}

void TutorialCondition::onCombatStarted(const CombatStartedEvent& e) {
    meetIfSubjectIs(e.Definition->Id);
}

void TutorialCondition::onCombatVictory(const CombatVictoryEvent& e) {
    meetIfSubjectIs(e.Definition->Id);
}

void TutorialCondition::onTabSelected(const TabSelectedEvent& e) {
    meetIfSubjectIs(e.TabName);
}

} // namespace Model
