#pragma once

#include "core/util/Singleton.h"
#include "model/economy/relics/RelicCollectionDefinition.h"

#include <array>
#include <map>
#include <string>

namespace Model {

struct SyncInitialSessionDataEvent;

// Mirrors which relics the player has found, and announces new ones. The server keeps the lasting record.
class RelicManager : public Singleton<RelicManager> {
public:
    static constexpr int MAX_RELICS_IN_COLLECTION = RelicCollectionDefinition::MaxRelics;
    using CollectionStatus = std::array<bool, MAX_RELICS_IN_COLLECTION>;

    RelicManager();

    void ClearState() { relicCollections.clear(); }
    void ClearStateForNewGame() {}

    // Whether the content has such a relic.
    static bool IsKnown(const std::string& collectionId, int64_t relicId);
    void CollectRelic(const std::string& collectionId, int relicId);
    // Which relics are found, by index.
    const CollectionStatus& GetCollectionStatus(const std::string& collectionId);

private:
    CollectionStatus& ensureCollectionExists(const std::string& collectionId);
    void onSyncInitialSessionData(const SyncInitialSessionDataEvent& e);

    std::map<std::string, CollectionStatus> relicCollections;
};

} // namespace Model
