#pragma once

#include "engine/render/Sprite.h"

#include <boost/describe/class.hpp>

#include <array>
#include <string>
#include <vector>

// The description of a texture atlas. Unlike the engine's, its Y and v count from the bottom edge of the image.
namespace JsonAtlas {

struct AtlasInfo;

// One picture of an atlas.
struct AtlasEntry {
    struct JsonData {
        std::string Path;
        int X = 0, Y = 0, Width = 0, Height = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (), (Path, X, Y, Width, Height), (), ())
    };

    std::string Path;
    // For packers that trim their pictures; the description does not carry them.
    int Width = 0, Height = 0, MaxWidth = 0, MaxHeight = 0;
    bool Trimmed = false;
    Engine::Rect UVRect;

    Engine::Rect PixelRect;
    // Lower left, upper left, upper right, lower right.
    std::array<glm::vec2, 4> UVCoords{};
    Engine::Sprite Sprite;
    const JsonAtlas::AtlasInfo* AtlasInfo = nullptr;
};

// One atlas. Its entries point back at it, so it stays where it is made.
struct AtlasInfo {
    struct JsonData {
        std::string Name;
        std::vector<AtlasEntry::JsonData> EntryList;
        int Width = 0, Height = 0;
        BOOST_DESCRIBE_CLASS(JsonData, (), (Name, EntryList, Width, Height), (), ())
    };

    std::string Name;
    std::vector<AtlasEntry> EntryList;
    int Width = 0, Height = 0;

    // Throws DataError for an atlas that has pictures but no size.
    explicit AtlasInfo(const JsonData& data);
    AtlasInfo(const AtlasInfo&) = delete;

    JsonData Data() const;
};

} // namespace JsonAtlas
