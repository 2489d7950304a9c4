#pragma once

#include "engine/render/Bitmap.h"

#include <memory>

namespace Engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// A picture that shaders can sample, with (0, 0) at its top left corner and premultiplied alpha.
// The pixels stay in main memory until the first draw that needs them.
class Texture {
public:
    explicit Texture(
        Bitmap pixels, TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // One white pixel, for drawing plain colour.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width; }
    int Height() const { return height; }
    // Changes whenever the picture or its sampling does.
    uint64_t Version() const { return version; }

    void SetSampling(TextureFilter filter, TextureWrap wrap);
    // Replaces the whole picture, whose size may change.
    void SetPixels(Bitmap pixels);
    // Overwrites the part whose top left corner is (x, y). The patch must fit.
    void SetRegion(int x, int y, Bitmap patch);
    // Hands over the whole picture given since the last draw, for another texture to show. Throws std::logic_error if
    // there is none.
    Bitmap TakePendingPixels();

    // Only while drawing. Uploads whatever has changed.
    void Bind(int unit = 0);

private:
    struct Patch {
        int X, Y;
        Bitmap Pixels;
    };

    int width = 0;
    int height = 0;
    TextureFilter filter;
    TextureWrap wrap;
    bool samplingChanged = true;
    uint64_t version = 0;
    Bitmap pendingPixels;
    std::vector<Patch> pendingPatches;
    unsigned handle = 0;
    // The context in which the handle was made.
    int context = 0;
};

} // namespace Engine
