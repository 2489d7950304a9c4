#include "core/util/RuntimeEnums.h"

#include <unordered_map>

int32_t RuntimeEnums::GetEnum(const std::string& enumName) {
    static std::unordered_map<std::string, int32_t> stringToIntMap;
    return stringToIntMap.try_emplace(enumName, static_cast<int32_t>(stringToIntMap.size()) + 1).first->second;
}
