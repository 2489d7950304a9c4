#pragma once

#include "core/util/FastRandom.h"
#include "core/util/OrderedStringMap.h"

#include <optional>
#include <vector>

namespace Model {

struct RelicCollectionDefinition;

// The relics in a player's record: for each collection, a text such as "101" with a digit for each relic.
class RelicMap {
public:
    struct Relic {
        std::string CollectionId;
        int Index = 0;
        bool CompletesCollection = false;
    };

    explicit RelicMap(std::string_view json);
    std::string ToJson() const;

    std::vector<std::string> CollectionIds() const;
    bool IsFound(std::string_view collectionId, int index) const;

    // Draws one of the missing relics and marks it found. The first collection is completed before any other is begun.
    // Gives nothing once every relic is found.
    std::optional<Relic> FindNext(FastRandom& random);

private:
    void addMissingRelics(const RelicCollectionDefinition& collection, std::vector<Relic>& missing);

    OrderedStringMap<std::string> digitsByCollection;
};

} // namespace Model
