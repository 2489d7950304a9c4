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

    // Only while drawing. Uploads whatever has changed.
    void Bind(int unit = 0);
    // Takes part of what has changed to the graphics card ahead of any draw, so that a large picture spreads over
    // frames: first the pixels, then their mip chain. Leaves texture unit 0 active. False when nothing was left.
    bool TakeInStep();
    // Takes over the other's picture, wherever it is, leaving the other empty; sprites of this texture then show it.
    void TakeOver(Texture& other);

private:
    void bindHandle(int unit);
    bool pixelsPending() const { return samplingChanged || !pendingPixels.Pixels.empty() || !pendingPatches.empty(); }
    void uploadPixels();
    void makeMipChain();

    struct Patch {
        int X, Y;
        Bitmap Pixels;
    };

    int width = 0;
    int height = 0;
    TextureFilter filter;
    TextureWrap wrap;
    bool samplingChanged = true;
    // The pixels are on the card, their mip chain not yet.
    bool mipChainPending = false;
    uint64_t version = 0;
    Bitmap pendingPixels;
    std::vector<Patch> pendingPatches;
    unsigned handle = 0;
    // The context in which the handle was made.
    int context = 0;
};

} // namespace Engine
