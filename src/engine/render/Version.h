#pragma once

#include <cstdint>

namespace Engine {

// A number that no change has had before in this process. An object takes a new one whenever what it draws changes,
// so that its address and its number tell apart everything it has ever looked like, and a new object at the address
// of one since gone.
inline uint64_t NewVersion() {
    static uint64_t last = 0;
    return ++last;
}

} // namespace Engine
