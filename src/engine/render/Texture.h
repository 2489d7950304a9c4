#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <vector>

namespace Engine {

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// A picture as the graphics card takes it: premultiplied alpha and, for one sampled mipmapped, the smaller levels of
// its mip chain. Making them is most of what taking a large picture in costs, and it needs no context, so it can
// happen on any thread, beside the decoding.
struct TexturePixels {
    Bitmap Pixels;
    // Each level half the one before, rounded down, to a single pixel. Empty when the driver makes it.
    std::vector<Bitmap> MipChain;

    // From straight alpha. The mip chain only for mipmapped sampling.
    static TexturePixels Prepare(Bitmap straight, TextureFilter filter);
};

// The levels below a premultiplied picture, each made from the one before with the graphics driver's own filter, so
// that the picture samples the same to the pixel as with the chain that the driver makes. Every size whose levels
// halve exactly gets one, and some others; empty for a size at which the driver's rounding could differ, whose chain
// is then left to the driver.
std::vector<Bitmap> MakeMipChain(const Bitmap& premultiplied);

// A picture that shaders can sample, with (0, 0) at its top left corner and premultiplied alpha.
// The pixels stay in main memory until the first draw that needs them, and go once on the card.
class Texture {
public:
    explicit Texture(
        Bitmap pixels, TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
    explicit Texture(
        TexturePixels pixels, TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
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
    // Replaces the whole picture, whose size may change. A Bitmap has straight alpha.
    void SetPixels(Bitmap pixels);
    void SetPixels(TexturePixels pixels);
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
    bool pixelsPending() const { return samplingChanged || !pending.Pixels.Pixels.empty() || !pendingPatches.empty(); }
    bool mipChainPending() const { return filter == TextureFilter::Mipmapped && hasPixelsOnCard && !mipChainOnCard; }
    void uploadPixels();
    void uploadMipChain();

    struct Patch {
        int X, Y;
        Bitmap Pixels;
    };

    int width = 0;
    int height = 0;
    TextureFilter filter;
    TextureWrap wrap;
    bool samplingChanged = true;
    // Premultiplied, each part until it is on the card.
    TexturePixels pending;
    std::vector<Patch> pendingPatches;
    bool hasPixelsOnCard = false;
    // Made for a mip chain, and never resized.
    bool hasFixedStorage = false;
    // Made from the pixels that are on the card now.
    bool mipChainOnCard = false;
    uint64_t version = 0;
    unsigned handle = 0;
    // The context in which the handle was made.
    int context = 0;
};

} // namespace Engine
