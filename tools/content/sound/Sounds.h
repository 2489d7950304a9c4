#pragma once

#include <filesystem>

namespace Content {

// Plays the scores of sourceDir/sound: the songs into contentDir; the effects and the ambience into the "assets"
// folder beside it. Does nothing while the scores are unchanged.
void BuildSounds(const std::filesystem::path& sourceDir, const std::filesystem::path& contentDir);

} // namespace Content
