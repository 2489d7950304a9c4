#include "engine/render/Texture.h"

#include "engine/render/Display.h"
#include "engine/render/Version.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

void premultiply(Bitmap& bitmap) {
    for (Color32& pixel : bitmap.Pixels) {
        if (pixel.A == 255)
            continue;
        pixel.R = static_cast<uint8_t>((pixel.R * pixel.A + 127) / 255);
        pixel.G = static_cast<uint8_t>((pixel.G * pixel.A + 127) / 255);
        pixel.B = static_cast<uint8_t>((pixel.B * pixel.A + 127) / 255);
    }
}

// The two texels of the level above that a texel takes along one axis, and the share of the second in 256ths.
struct Taps {
    int First, Second, Weight;
};
struct LevelTaps {
    std::vector<Taps> Across, Down;
};

// The driver places a texel's centre with float arithmetic of its own, a few units in the last place away from this
// one's, so where the weight's fraction comes that close to a half it may round the other way.
bool isNearTie(float fixed) {
    const float fraction = fixed - std::floor(fixed);
    return std::abs(fraction - 0.5f) <= 8 * (std::nextafter(fixed, INFINITY) - fixed);
}

// As the driver places them: a level that halves exactly takes each pair evenly; any other samples the level above at
// the texel's centre, in fixed point with eight bits of fraction, and clamps at the edge. Nothing where a weight could
// differ from the driver's.
std::optional<std::vector<Taps>> tapsAlong(int size, int sourceSize) {
    std::vector<Taps> taps(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        if (sourceSize == 2 * size) {
            taps[static_cast<size_t>(i)] = {2 * i, 2 * i + 1, 128};
            continue;
        }
        const float centre = (static_cast<float>(i) + 0.5f) / static_cast<float>(size);
        const float scaled = centre * static_cast<float>(sourceSize) * 256.0f;
        if (isNearTie(scaled))
            return std::nullopt;
        const int fixed = static_cast<int>(std::lrintf(scaled)) - 128;
        const int first = fixed >> 8;
        taps[static_cast<size_t>(i)] = {
            std::clamp(first, 0, sourceSize - 1), std::clamp(first + 1, 0, sourceSize - 1), fixed & 255};
    }
    return taps;
}

// Every level's taps, or nothing when any level could differ from the driver's.
std::optional<std::vector<LevelTaps>> chainTaps(int width, int height) {
    std::vector<LevelTaps> chain;
    while (width > 1 || height > 1) {
        const int levelWidth = std::max(1, width / 2), levelHeight = std::max(1, height / 2);
        auto across = tapsAlong(levelWidth, width);
        auto down = tapsAlong(levelHeight, height);
        if (!across || !down)
            return std::nullopt;
        chain.push_back({std::move(*across), std::move(*down)});
        width = levelWidth;
        height = levelHeight;
    }
    return chain;
}

uint8_t lerp(uint8_t from, uint8_t to, int weight) {
    return static_cast<uint8_t>((from * (256 - weight) + to * weight + 128) >> 8);
}

Color32 lerp(Color32 from, Color32 to, int weight) {
    return {
        lerp(from.R, to.R, weight), lerp(from.G, to.G, weight), lerp(from.B, to.B, weight), lerp(from.A, to.A, weight)};
}

// Each channel's (a + b + 1) >> 1, four channels at once.
uint32_t mean(uint32_t a, uint32_t b) {
    return (a | b) - (((a ^ b) >> 1) & 0x7F7F7F7Fu);
}

// What the taps give where a level halves the one above exactly in both directions, where every weight is a half:
// each texel is the mean of the means of the two pairs in a square of four, rounded as the taps round.
Bitmap halve(const Bitmap& source) {
    Bitmap level(source.Width / 2, source.Height / 2);
    Color32* out = level.Pixels.data();
    for (int y = 0; y < level.Height; ++y) {
        const Color32* upper = source.Pixels.data() + static_cast<ptrdiff_t>(2 * y) * source.Width;
        const Color32* lower = upper + source.Width;
        for (int x = 0; x < level.Width; ++x) {
            const uint32_t top = mean(std::bit_cast<uint32_t>(upper[2 * x]), std::bit_cast<uint32_t>(upper[2 * x + 1]));
            const uint32_t bottom =
                mean(std::bit_cast<uint32_t>(lower[2 * x]), std::bit_cast<uint32_t>(lower[2 * x + 1]));
            *out++ = std::bit_cast<Color32>(mean(top, bottom));
        }
    }
    return level;
}

// The next level down: across each row first, then between the two rows.
Bitmap shrink(const Bitmap& source, const LevelTaps& taps) {
    if (source.Width == 2 * std::ssize(taps.Across) && source.Height == 2 * std::ssize(taps.Down))
        return halve(source);
    Bitmap level(static_cast<int>(taps.Across.size()), static_cast<int>(taps.Down.size()));
    Color32* out = level.Pixels.data();
    for (const Taps& rows : taps.Down) {
        const Color32* upper = source.Pixels.data() + static_cast<ptrdiff_t>(rows.First) * source.Width;
        const Color32* lower = source.Pixels.data() + static_cast<ptrdiff_t>(rows.Second) * source.Width;
        for (const Taps& columns : taps.Across) {
            *out++ = lerp(lerp(upper[columns.First], upper[columns.Second], columns.Weight),
                lerp(lower[columns.First], lower[columns.Second], columns.Weight), rows.Weight);
        }
    }
    return level;
}

void applySampling(TextureFilter filter, TextureWrap wrap) {
    const GLint enlarging = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint shrinking = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging;
    const GLint beyondEdge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, beyondEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, beyondEdge);
}

// Into storage made for the whole chain.
void uploadLevel(int level, const Bitmap& pixels) {
    glTexSubImage2D(
        GL_TEXTURE_2D, level, 0, 0, pixels.Width, pixels.Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
}

int levelsOf(int width, int height) {
    return std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

} // namespace

TexturePixels TexturePixels::Prepare(Bitmap straight, TextureFilter filter) {
    TexturePixels prepared{.Pixels = std::move(straight)};
    premultiply(prepared.Pixels);
    if (filter == TextureFilter::Mipmapped)
        prepared.MipChain = MakeMipChain(prepared.Pixels);
    return prepared;
}

std::vector<Bitmap> MakeMipChain(const Bitmap& premultiplied) {
    std::vector<Bitmap> chain;
    if (premultiplied.Pixels.empty())
        return chain;
    const auto taps = chainTaps(premultiplied.Width, premultiplied.Height);
    if (!taps)
        return chain;
    for (const LevelTaps& level : *taps)
        chain.push_back(shrink(chain.empty() ? premultiplied : chain.back(), level));
    return chain;
}

Texture::Texture(Bitmap pixels, TextureFilter filter, TextureWrap wrap)
    : Texture(TexturePixels::Prepare(std::move(pixels), filter), filter, wrap) {}

Texture::Texture(TexturePixels pixels, TextureFilter filter, TextureWrap wrap) : filter(filter), wrap(wrap) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() {
    // A handle of an earlier context may name another texture in this one.
    if (handle && Display::HasContext() && context == Display::ContextNumber())
        glDeleteTextures(1, &handle);
}

const std::shared_ptr<Texture>& Texture::White() {
    // A texture dies with its context, and this one is easily made again.
    static std::shared_ptr<Texture> white;
    if (!white || (white->handle && white->context != Display::ContextNumber()))
        white = std::make_shared<Texture>(Bitmap(1, 1, Color::White.ToBytes()));
    return white;
}

void Texture::SetSampling(TextureFilter newFilter, TextureWrap newWrap) {
    filter = newFilter;
    wrap = newWrap;
    samplingChanged = true;
    version = NewVersion();
}

void Texture::SetPixels(Bitmap pixels) {
    SetPixels(TexturePixels::Prepare(std::move(pixels), filter));
}

void Texture::SetPixels(TexturePixels pixels) {
    width = pixels.Pixels.Width;
    height = pixels.Pixels.Height;
    pending = std::move(pixels);
    pendingPatches.clear();
    version = NewVersion();
}

void Texture::SetRegion(int x, int y, Bitmap patch) {
    if (x < 0 || y < 0 || x + patch.Width > width || y + patch.Height > height)
        throw std::out_of_range("The patch does not fit the texture");
    if (patch.Pixels.empty())
        return;
    version = NewVersion();
    premultiply(patch);
    // A chain made before the patch no longer fits the picture.
    pending.MipChain.clear();
    if (pending.Pixels.Pixels.empty()) {
        pendingPatches.push_back({x, y, std::move(patch)});
        return;
    }
    for (int row = 0; row < patch.Height; ++row)
        std::copy_n(&patch.At(0, row), patch.Width, &pending.Pixels.At(x, y + row));
}

void Texture::TakeOver(Texture& other) {
    if (&other == this)
        return;
    if (handle && Display::HasContext() && context == Display::ContextNumber())
        glDeleteTextures(1, &handle);
    width = other.width;
    height = other.height;
    filter = other.filter;
    wrap = other.wrap;
    samplingChanged = other.samplingChanged;
    pending = std::exchange(other.pending, {});
    pendingPatches = std::exchange(other.pendingPatches, {});
    hasPixelsOnCard = std::exchange(other.hasPixelsOnCard, false);
    hasFixedStorage = std::exchange(other.hasFixedStorage, false);
    mipChainOnCard = std::exchange(other.mipChainOnCard, false);
    handle = std::exchange(other.handle, 0);
    context = other.context;
    version = NewVersion();
    other.version = NewVersion();
}

void Texture::Bind(int unit) {
    bindHandle(unit);
    if (pixelsPending())
        uploadPixels();
    if (mipChainPending())
        uploadMipChain();
}

bool Texture::TakeInStep() {
    if (!pixelsPending() && !mipChainPending())
        return false;
    bindHandle(0);
    if (pixelsPending())
        uploadPixels();
    else
        uploadMipChain();
    return true;
}

void Texture::bindHandle(int unit) {
    if (!handle) {
        glGenTextures(1, &handle);
        context = Display::ContextNumber();
    }
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, handle);
}

void Texture::uploadPixels() {
    if (filter != TextureFilter::Mipmapped)
        pending.MipChain.clear();
    if (!pending.Pixels.Pixels.empty()) {
        // A picture made here without its chain, or sampled mipmapped since, has it made while its pixels are at hand.
        if (filter == TextureFilter::Mipmapped && pending.MipChain.empty())
            pending.MipChain = MakeMipChain(pending.Pixels);
        // Storage once fixed takes no picture of another size.
        if (hasFixedStorage) {
            glDeleteTextures(1, &handle);
            glGenTextures(1, &handle);
            glBindTexture(GL_TEXTURE_2D, handle);
            hasFixedStorage = false;
        }
        if (filter == TextureFilter::Mipmapped) {
            // Every level in one piece: levels given one at a time are each kept apart, and copied together at the
            // first draw.
            glTexStorage2D(GL_TEXTURE_2D, levelsOf(width, height), GL_RGBA8, width, height);
            hasFixedStorage = true;
            uploadLevel(0, pending.Pixels);
        } else {
            glTexImage2D(
                GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pending.Pixels.Pixels.data());
        }
        pending.Pixels = {};
        hasPixelsOnCard = true;
        mipChainOnCard = false;
    }
    for (auto& [x, y, patch] : pendingPatches) {
        glTexSubImage2D(
            GL_TEXTURE_2D, 0, x, y, patch.Width, patch.Height, GL_RGBA, GL_UNSIGNED_BYTE, patch.Pixels.data());
        mipChainOnCard = false;
    }
    pendingPatches.clear();

    applySampling(filter, wrap);
    samplingChanged = false;
}

void Texture::uploadMipChain() {
    // Once the pixels live on the card alone, as after a patch, only the driver can make the chain from them.
    if (pending.MipChain.empty() && (width > 1 || height > 1))
        glGenerateMipmap(GL_TEXTURE_2D);
    for (size_t level = 0; level < pending.MipChain.size(); ++level)
        uploadLevel(static_cast<int>(level) + 1, pending.MipChain[level]);
    pending.MipChain = {};
    mipChainOnCard = true;
}

} // namespace Engine
