#pragma once

#include "core/util/Json.h"
#include "core/util/OrderedStringMap.h"

// The record holds its maps as JSON texts.
namespace Server {

template <class Value>
OrderedStringMap<Value> ReadMap(std::string_view json) {
    return Json::Read<OrderedStringMap<Value>>(json);
}

// Hands the map to `edit` and writes it back.
template <class Value>
void EditMap(std::string& json, auto edit) {
    auto map = ReadMap<Value>(json);
    edit(map);
    json = Json::Write(map);
}

// A missing key gives 0 or the empty text.
template <class Value>
Value EntryOf(std::string_view json, const std::string& key) {
    return ReadMap<Value>(json)[key];
}

template <class Value>
void SetEntry(std::string& json, const std::string& key, Value value) {
    EditMap<Value>(json, [&](auto& map) { map[key] = value; });
}

} // namespace Server
