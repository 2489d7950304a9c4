/*
 * Turns an atlas description into entries with pixel rectangles and texture coordinates, and back
 * into a description.
 */
#include "core/assets/JsonAtlas.h"

#include "core/util/DataError.h"
#include "core/util/Numeric.h"

namespace JsonAtlas {

namespace {

int toPixels(float value) {
    // The slack lifts a value that float arithmetic left just under a whole number, so 63.99995
    // becomes 64.00005 before the conversion.
    constexpr float RoundingSlack = 0.0001f;
    return Numeric::ToInt32(value + RoundingSlack);
}

} // namespace

AtlasInfo::AtlasInfo(const JsonData& data) : Name(data.Name), Width(data.Width), Height(data.Height) {
    // The sizes are divisors below. An atlas without pictures may have none, as the loop then
    // never divides.
    if (!data.EntryList.empty() && (Width <= 0 || Height <= 0))
        throw DataError("The atlas " + Name + " has no size");

    const glm::vec2 atlasSize(Width, Height);
    for (const AtlasEntry::JsonData& record : data.EntryList) {
        const glm::vec2 corner(record.X, record.Y);
        const glm::vec2 size(record.Width, record.Height);
        // In a 256 by 128 atlas, a 64 by 32 picture at (64, 32) runs from (0.25, 0.25) to (0.5,
        // 0.5).
        const glm::vec2 low = corner / atlasSize;
        const glm::vec2 high = low + size / atlasSize;
        EntryList.push_back({.Path = record.Path,
            .PixelRect = {corner.x, corner.y, size.x, size.y},
            .UVCoords = {low, {low.x, high.y}, high, {high.x, low.y}},
            .AtlasInfo = this});
    }
}

AtlasInfo::JsonData AtlasInfo::Data() const {
    JsonData data{.Name = Name, .Width = Width, .Height = Height};
    for (const AtlasEntry& entry : EntryList) {
        const Engine::Rect& rect = entry.PixelRect;
        data.EntryList.push_back(
            {entry.Path, toPixels(rect.X), toPixels(rect.Y), toPixels(rect.Width), toPixels(rect.Height)});
    }
    return data;
}

} // namespace JsonAtlas
