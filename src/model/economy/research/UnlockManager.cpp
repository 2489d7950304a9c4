/*
 * Tracks which structures and research the player has unlocked, which kinds of structure were
 * built, and which unlocks are still new to the player. Finished research and first-built
 * structures arrive as events; each is matched against the requirements in the content, and every
 * new match is recorded and announced once. The three id maps are the working state, and their
 * lists in saveData are refreshed only when the game is saved. Loading fills the maps, and the
 * game start then drops unknown ids and catches up on missed unlocks.
 */
#include "model/economy/research/UnlockManager.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/DictionaryExtensions.h"
#include "core/util/Text.h"
#include "model/economy/StoredState.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/StructureDatabase.h"
#include "model/world/StructureEntity.h"

#include <algorithm>

namespace Model {
namespace {

// Keeps the ids that the content has, in their order, and reports the rest. Erasing them one at a time would move
// the whole map each time.
void keepKnownKeys(OrderedStringMap<bool>& ids, std::string_view kind, const auto& isKnown) {
    // The kept entries are gathered in a second map, so `ids` isn't changed while it is being
    // walked.
    OrderedStringMap<bool> kept;
    kept.reserve(ids.size());
    for (const auto& [id, value] : ids) {
        if (isKnown(id))
            kept.emplace(id, value);
        else
            StoredState::ReportUnknown(kind, id);
    }
    ids = std::move(kept);
}

using DictionaryExtensions::GetKeyList;
using DictionaryExtensions::SetFromKeyList;

// Ids that the content no longer has are passed over.
template <class Database>
auto definitionsOf(const OrderedStringMap<bool>& ids, const Database& database) {
    std::vector<decltype(database.GetDefinitionById(""))> definitions;
    for (const auto& [id, isSet] : ids)
        if (auto definition = database.GetDefinitionById(id))
            definitions.push_back(std::move(definition));
    return definitions;
}

bool isAffordable(const std::string& structureId) {
    // An id that the content no longer has counts as not affordable, so it never lights the build
    // hint.
    const Def<StructureDefinition> structure = StructureDatabase::Instance().GetDefinitionById(structureId);
    return structure && Client::Instance().Inventory.HasResources(structure->BuildCost, 1);
}

} // namespace

UnlockManager::UnlockManager() {
    EventManager& events = EventManager::Instance();
    events.AddListener(this, &UnlockManager::onSaveGameState);
    events.AddListener(this, &UnlockManager::onLoadGameState);
    events.AddListener(this, &UnlockManager::onGameStarted);
    events.AddListener(this, &UnlockManager::onResearchReceived);
    events.AddListener(this, &UnlockManager::onResearchCompleted);
    events.AddListener(this, &UnlockManager::onStructureBuilt);
}

void UnlockManager::ClearState() {
    // Resets the lists and flags of new items too, not just the maps, or the next game would show
    // the old game's hints.
    saveData = {};
    upgradesUnlocked.clear();
    structuresUnlocked.clear();
    structuresBuilt.clear();
}

std::vector<Def<StructureDefinition>> UnlockManager::GetAllUnlockedStructures() const {
    std::vector<Def<StructureDefinition>> structures = definitionsOf(structuresUnlocked, StructureDatabase::Instance());
    // Rank comes first and the localized name breaks ties, so the order within a rank depends on
    // the language. Structures equal in both keep the order of the map.
    std::ranges::stable_sort(structures, {}, [](const Def<StructureDefinition>& structure) {
        return std::pair(structure->Rank, Text::SortKey(structure->LocalizedName()));
    });
    return structures;
}

std::vector<Def<UpgradeDefinition>> UnlockManager::GetAllUnlockedUpgrades() const {
    return definitionsOf(upgradesUnlocked, UpgradeDatabase::Instance());
}

std::vector<Def<StructureDefinition>> UnlockManager::GetAllBuiltStructures() const {
    return definitionsOf(structuresBuilt, StructureDatabase::Instance());
}

bool UnlockManager::HasNewStructuresNotViewedWhileBuildable() const {
    return !saveData.NewStructuresNotViewedWhileBuildable.empty();
}

bool UnlockManager::HasNewBuildableStructure() const {
    // Asked against the current inventory on each call, so the answer can change as resources come
    // and go.
    return std::ranges::any_of(saveData.NewStructuresNotViewedWhileBuildable, isAffordable);
}

void UnlockManager::OnBuildMenuOpened() {
    // Only what the player can afford now counts as seen. With two new structures of which one is
    // affordable, the other stays listed and can raise the hint once there are resources for it.
    std::erase_if(saveData.NewStructuresNotViewedWhileBuildable, isAffordable);
}

void UnlockManager::OnNewStructureBuilt(const std::string& id) {
    // Building a structure settles both lists, whether or not the menu was opened while it was
    // affordable.
    std::erase(saveData.NewStructuresUnlocked, id);
    std::erase(saveData.NewStructuresNotViewedWhileBuildable, id);
    // The flag falls only with the last entry: of two new structures, building one leaves it set.
    if (saveData.NewStructuresUnlocked.empty())
        saveData.HasNewStructures = false;
}

void UnlockManager::OnNewUpgradeViewed(const std::string& id) {
    std::erase(saveData.NewUpgradesUnlocked, id);
    if (saveData.NewUpgradesUnlocked.empty())
        saveData.HasNewUpgrades = false;
}

void UnlockManager::StructureUnlocked(const Def<StructureDefinition>& definition) {
    // The insertion doubles as the test for news. A repeated call stops here, so the lists hold no
    // duplicates and the event isn't raised again; the game start relies on this when it replays
    // every unlock.
    if (!structuresUnlocked.try_emplace(definition->Id, true).second)
        return;
    saveData.HasNewStructures = true;
    saveData.NewStructuresUnlocked.push_back(definition->Id);
    saveData.NewStructuresNotViewedWhileBuildable.push_back(definition->Id);
    // Raised last, so that a listener finds the structure both unlocked and listed as new.
    EventManager::Instance().Raise(StructureUnlockedEvent{.Definition = definition});
}

void UnlockManager::UpgradeUnlocked(const Def<UpgradeDefinition>& definition) {
    if (!upgradesUnlocked.try_emplace(definition->Id, true).second)
        return;
    saveData.HasNewUpgrades = true;
    saveData.NewUpgradesUnlocked.push_back(definition->Id);
    EventManager::Instance().Raise(ResearchUnlockedEvent{.Definition = definition});
}

// Only first levels of research unlock; the menu offers the higher ones by their requirement.
void UnlockManager::unlockFeaturesFromUpgrade(const std::string& id) {
    // Structures that can't be built are skipped even when their requirement is met, so they never
    // reach the build menu's lists.
    for (const Def<StructureDefinition>& structure : StructureDatabase::Instance().GetAllDefinitions())
        if (structure->Buildable && structure->RequiredUpgrade == id)
            StructureUnlocked(structure);
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions())
        if (research->Level == 1 && research->RequiredUpgrade == id)
            UpgradeUnlocked(research);
}

void UnlockManager::unlockFeaturesFromStructure(const std::string& id) {
    // Structures unlock only research; other structures are unlocked by research alone.
    for (const Def<UpgradeDefinition>& research : UpgradeDatabase::Instance().GetAllDefinitions())
        if (research->Level == 1 && research->RequiredBuilding == id)
            UpgradeUnlocked(research);
}

void UnlockManager::onResearchReceived(const ResearchReceivedEvent& e) {
    unlockFeaturesFromUpgrade(e.Id);
}

void UnlockManager::onResearchCompleted(const ResearchCompletedEvent& e) {
    unlockFeaturesFromUpgrade(e.Definition->Id);
}

void UnlockManager::onStructureBuilt(const StructureBuiltEvent& e) {
    const Def<StructureDefinition> built = e.Structure->Definition;
    // Only the first structure of a kind can unlock anything, so the second house doesn't walk the
    // research again.
    if (structuresBuilt.try_emplace(built->Id, true).second)
        unlockFeaturesFromStructure(built->Id);
}

// The content may have changed since the save, and research arrives on a new island without events. The walks are over
// copies, because a listener may grant more research meanwhile.
void UnlockManager::onGameStarted(const GameStartedEvent&) {
    // Must come before the walks, so that they start from ids the content still has.
    forgetUnknownIds();
    // Ids that are already unlocked pass silently, so only what the content has added since raises
    // events.
    for (const std::string& id : GetKeyList(structuresBuilt))
        unlockFeaturesFromStructure(id);
    // Research that a listener grants during this walk isn't in the copy; it is handled when its
    // own event arrives.
    for (const std::string& id : GetKeyList(Client::Instance().Upgrades.ResearchedUpgrades))
        unlockFeaturesFromUpgrade(id);
}

void UnlockManager::forgetUnknownIds() {
    // Each id is tested against the database of its own kind, since a structure id would be
    // unknown among the research.
    keepKnownKeys(upgradesUnlocked, "research",
        [](const std::string& id) { return UpgradeDatabase::Instance().DoesDefinitionIdExist(id); });
    const auto isStructure = [](const std::string& id) { return StructureDatabase::Instance().HasDefinition(id); };
    keepKnownKeys(structuresUnlocked, "structure", isStructure);
    keepKnownKeys(structuresBuilt, "structure", isStructure);
}

void UnlockManager::onSaveGameState(const GameStateSaveEvent& e) {
    // The lists are rebuilt from the maps here, because unlocking and building change only the
    // maps. The lists and flags of new items are kept in saveData directly and need no copying.
    saveData.UpgradesUnlocked = GetKeyList(upgradesUnlocked);
    saveData.StructuresUnlocked = GetKeyList(structuresUnlocked);
    saveData.StructuresBuilt = GetKeyList(structuresBuilt);
    e.GameState.UnlockManager = Json::Write(saveData);
}

void UnlockManager::onLoadGameState(const GameStateLoadEvent& e) {
    // A save without this part gives an empty container, so the hints of the game before it don't
    // linger.
    saveData = Json::ReadIfAny<SaveDataContainer>(e.GameState.UnlockManager).value_or(SaveDataContainer{});
    Client::LogWithSW("LoadGameState UnlockManager Json");
    // Ids are taken as they were saved, known or not; unknown ones stay in the maps until the game
    // starts.
    SetFromKeyList(upgradesUnlocked, saveData.UpgradesUnlocked, true);
    SetFromKeyList(structuresUnlocked, saveData.StructuresUnlocked, true);
    SetFromKeyList(structuresBuilt, saveData.StructuresBuilt, true);
    Client::LogWithSW("LoadGameState UnlockManager");
}

} // namespace Model
