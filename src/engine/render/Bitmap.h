#pragma once

#include "engine/render/Color.h"

#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace Engine {

// A picture in main memory: straight alpha, row by row from the top.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    // Both throw DataError for anything that is not a PNG picture, or one far larger than the game needs.
    static Bitmap Decode(std::string_view fileBytes);
    static Bitmap Load(const std::string& path);
    static Bitmap FromSurface(SDL_Surface& surface);

    Color32& At(int x, int y) { return Pixels[static_cast<size_t>(y * Width + x)]; }
    Color32 At(int x, int y) const { return Pixels[static_cast<size_t>(y * Width + x)]; }

    // The bytes of an RGB file: alpha is left out.
    std::string EncodePng() const;
};

} // namespace Engine
