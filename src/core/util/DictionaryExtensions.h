#pragma once

#include <vector>

// Flag sets are saved as the list of their keys.
namespace DictionaryExtensions {

template <class Map>
std::vector<typename Map::key_type> GetKeyList(const Map& dictionary) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(dictionary.size());
    for (const auto& entry : dictionary)
        keys.push_back(entry.first);
    return keys;
}

// A key that is listed twice keeps one entry.
template <class Map>
void SetFromKeyList(
    Map& dictionary, const std::vector<typename Map::key_type>& list, const typename Map::mapped_type& defaultValue) {
    dictionary.clear();
    for (const auto& key : list)
        dictionary.emplace(key, defaultValue);
}

} // namespace DictionaryExtensions
