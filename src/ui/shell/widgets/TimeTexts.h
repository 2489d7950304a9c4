#pragma once

#include <cstdint>
#include <string>

// Lengths of time as the screens write them.
namespace Game::TimeTexts {

// In its largest unit, counting the one that has begun: 61 seconds are "2m".
std::string Short(int64_t seconds);

} // namespace Game::TimeTexts
