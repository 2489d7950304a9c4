#pragma once

#include <string>

namespace Game::UserStore {

// The id under which the server knows this device. A phone has one of its own; here it is always the default.
inline std::string GetUUID(std::string defaultUUID) {
    return defaultUUID;
}

} // namespace Game::UserStore
