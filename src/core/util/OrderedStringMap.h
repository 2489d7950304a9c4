#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <string_view>

// A map that iterates in insertion order and looks keys up without allocating. Inserting moves no value.
template <class T>
using OrderedStringMap = tsl::ordered_map<std::string, T, std::hash<std::string_view>, std::equal_to<>>;
