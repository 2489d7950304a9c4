#pragma once

#include <filesystem>

namespace Content {

// Copies built content into a store, under the names that the game asks for. Earlier versions stay in the store, so
// that a download in progress can finish.
void Publish(const std::filesystem::path& contentDir, const std::filesystem::path& storeDir);

} // namespace Content
