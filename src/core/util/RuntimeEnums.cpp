/*
 * Hands out the map's size plus one for a new name, so numbers start above None and restart after
 * a reset.
 */
#include "core/util/RuntimeEnums.h"

#include "core/util/ProcessState.h"

#include <unordered_map>

namespace {

std::unordered_map<std::string, int32_t> stringToIntMap;

const ProcessState::Resetter reset([] { stringToIntMap.clear(); });

} // namespace

int32_t RuntimeEnums::GetEnum(const std::string& enumName) {
    return stringToIntMap.try_emplace(enumName, static_cast<int32_t>(stringToIntMap.size()) + 1).first->second;
}
