#pragma once

#include "content/art/Paint.h"

#include <string>
#include <vector>

namespace Content {

struct NamedPicture {
    std::string Name;
    const Content::Layer* Layer = nullptr;
};

// Many pictures on one sheet, and the JSON that tells the game where each one lies.
struct Atlas {
    Layer Sheet;
    std::string Description;
};

// The picture "UI/Build" is listed as "Art/UI/Build.png". Rectangles count from the sheet's lower left corner.
Atlas PackAtlas(const std::string& name, std::vector<NamedPicture> pictures);

} // namespace Content
