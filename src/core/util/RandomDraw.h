#pragma once

#include "core/util/FastRandom.h"

#include <vector>

// An index into a list, with one roll.
template <class T>
size_t RandomIndex(const std::vector<T>& list, FastRandom& random) {
    return static_cast<size_t>(random.Next(static_cast<int32_t>(list.size())));
}

// Takes an entry out of a list that is not empty, with one roll. The rest keep their order, which later rolls rely on.
template <class T>
T TakeRandom(std::vector<T>& list, FastRandom& random) {
    const auto position = list.begin() + static_cast<std::ptrdiff_t>(RandomIndex(list, random));
    T taken = std::move(*position);
    list.erase(position);
    return taken;
}
