/*
 * Holds the found flags of each collection, filled from the server's record at session start and
 * updated as relics are collected. Collecting checks the id against the content, sets the flag,
 * and only then raises the events, so listeners already see the new state.
 */
#include "model/economy/relics/RelicManager.h"

#include "core/state/GameEvents.h"
#include "model/economy/StoredState.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/relics/RelicMap.h"
#include "net/commands/PlayerSessionData.h"

#include <algorithm>

namespace Model {

RelicManager::RelicManager() {
    EventManager::Instance().AddListener(this, &RelicManager::onSyncInitialSessionData);
}

void RelicManager::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    // Flags from an earlier session must go first, because the loop only writes the collections
    // that the new record names.
    ClearState();
    const RelicMap relics(e.SessionData.RelicMap);
    for (const std::string& id : relics.CollectionIds()) {
        if (!RelicCollectionDatabase::Instance().GetDefinitionById(id)) {
            StoredState::ReportUnknown("relic collection", id);
            continue;
        }
        CollectionStatus& found = ensureCollectionExists(id);
        // The loop runs over all slots, whatever the collection's size; IsFound answers false past
        // the end of the digits.
        for (int index = 0; index < MAX_RELICS_IN_COLLECTION; ++index)
            found[index] = relics.IsFound(id, index);
    }
}

bool RelicManager::IsKnown(const std::string& collectionId, int64_t relicId) {
    const auto collection = RelicCollectionDatabase::Instance().GetDefinitionById(collectionId);
    // The id is compared as 64 bits, so a huge number is refused instead of being cut to a valid
    // index.
    return collection && relicId >= 0 && relicId < collection->RelicCount;
}

void RelicManager::CollectRelic(const std::string& collectionId, int relicId) {
    if (!IsKnown(collectionId, relicId))
        return StoredState::ReportUnknown("relic", fmt::format("{}:{}", collectionId, relicId));

    const auto collection = RelicCollectionDatabase::Instance().GetDefinitionById(collectionId);
    CollectionStatus& found = ensureCollectionExists(collectionId);
    // A relic that was already found raises no events, so a collection completes only once.
    if (std::exchange(found[relicId], true))
        return;
    // Only the first RelicCount slots count: with 3 relics, the last two of the five flags stay
    // false. It is settled before the first event, since a listener that clears the state would
    // leave `found` dangling.
    const bool isComplete = std::all_of(found.begin(), found.begin() + collection->RelicCount, std::identity{});
    EventManager::Instance().Raise(RelicFoundEvent{});
    if (isComplete)
        EventManager::Instance().Raise(RelicCollectionCompletedEvent{.Id = collectionId});
}

const RelicManager::CollectionStatus& RelicManager::GetCollectionStatus(const std::string& collectionId) {
    return ensureCollectionExists(collectionId);
}

RelicManager::CollectionStatus& RelicManager::ensureCollectionExists(const std::string& collectionId) {
    // A new entry starts with every flag false, which is why even asking for a status may add one.
    return relicCollections[collectionId];
}

} // namespace Model
