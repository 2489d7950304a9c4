#pragma once

#include <filesystem>

namespace Content {

// Paints the recipes of sourceDir/art: the atlases and the terrain sheet into contentDir; the loading screen's
// pictures and the fonts into the "assets" folder beside it. Does nothing while the recipes are unchanged.
void BuildPictures(const std::filesystem::path& sourceDir, const std::filesystem::path& contentDir);

} // namespace Content
