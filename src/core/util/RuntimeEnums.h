#pragma once

#include <cstdint>
#include <string>

// Numbers for names that the content introduces, such as loot pools: 1, 2, 3 in the order first asked for.
namespace RuntimeEnums {

constexpr int32_t None = 0;

int32_t GetEnum(const std::string& enumName);

} // namespace RuntimeEnums
