/*
 * Reads a player's relic record from JSON, draws the next relic and writes the record back. A draw
 * gathers the missing relics, bringing the digit texts up to the content's size on the way, then
 * picks one and sets its digit. The change lives in this object until ToJson is called.
 */
#include "model/economy/relics/RelicMap.h"

#include "core/util/DictionaryExtensions.h"
#include "core/util/RandomDraw.h"
#include "model/economy/StoredState.h"
#include "model/economy/relics/RelicCollectionDatabase.h"

namespace Model {
namespace {

constexpr std::string_view FirstCollection = "Collection01";
constexpr char Found = '1';
constexpr char Missing = '0';

} // namespace

RelicMap::RelicMap(std::string_view json)
    : digitsByCollection(StoredState::ReadRecordField<OrderedStringMap<std::string>>("RelicMap", json)) {}

std::string RelicMap::ToJson() const {
    return Json::Write(digitsByCollection);
}

std::vector<std::string> RelicMap::CollectionIds() const {
    return DictionaryExtensions::GetKeyList(digitsByCollection);
}

bool RelicMap::IsFound(std::string_view collectionId, int index) const {
    const auto digits = digitsByCollection.find(collectionId);
    // An unknown collection, a negative index and a text shorter than the index all read as not
    // found.
    return digits != digitsByCollection.end() && index >= 0 && index < std::ssize(digits->second) &&
           digits->second[index] == Found;
}

std::optional<RelicMap::Relic> RelicMap::FindNext(FastRandom& random) {
    const RelicCollectionDatabase& collections = RelicCollectionDatabase::Instance();
    std::vector<Relic> missing;
    if (const Def<RelicCollectionDefinition> first = collections.GetDefinitionById(FirstCollection))
        addMissingRelics(*first, missing);
    // Reached when the first collection is complete or isn't in the content. It is walked again
    // here but, being complete, adds nothing.
    if (missing.empty())
        for (const Def<RelicCollectionDefinition>& collection : collections.GetAllDefinitions())
            addMissingRelics(*collection, missing);
    if (missing.empty())
        return std::nullopt;

    const Relic& relic = missing[RandomIndex(missing, random)];
    // The digit is there to overwrite, because addMissingRelics has already lengthened the text to
    // cover every index that it listed.
    digitsByCollection[relic.CollectionId][relic.Index] = Found;
    return relic;
}

void RelicMap::addMissingRelics(const RelicCollectionDefinition& collection, std::vector<Relic>& missing) {
    // A collection that is new to the record, or has grown since, gets a digit for each of its relics.
    std::string& digits = digitsByCollection[collection.Id];
    // Grows but never shrinks: with 3 relics "10" becomes "100", while "1011" keeps its fourth
    // digit.
    digits.resize(std::max<size_t>(digits.size(), collection.RelicCount), Missing);

    // The list may already hold relics of other collections, so only what this call adds is
    // counted. With "101" just one is added, and drawing it completes the collection.
    const size_t before = missing.size();
    for (int index = 0; index < collection.RelicCount; ++index)
        if (digits[index] != Found)
            missing.push_back({collection.Id, index});
    if (missing.size() == before + 1)
        missing.back().CompletesCollection = true;
}

} // namespace Model
