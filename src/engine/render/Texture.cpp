#include "engine/render/Texture.h"

#include "engine/render/Display.h"
#include "engine/render/Version.h"

#include <GLES3/gl3.h>

#include <algorithm>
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

void applySampling(TextureFilter filter, TextureWrap wrap) {
    const GLint enlarging = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint shrinking = filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : enlarging;
    const GLint beyondEdge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, beyondEdge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, beyondEdge);
}

} // namespace

Texture::Texture(Bitmap pixels, TextureFilter filter, TextureWrap wrap) : filter(filter), wrap(wrap) {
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
    width = pixels.Width;
    height = pixels.Height;
    pendingPixels = std::move(pixels);
    pendingPatches.clear();
    version = NewVersion();
}

void Texture::SetRegion(int x, int y, Bitmap patch) {
    if (x < 0 || y < 0 || x + patch.Width > width || y + patch.Height > height)
        throw std::out_of_range("The patch does not fit the texture");
    if (patch.Pixels.empty())
        return;
    version = NewVersion();
    if (pendingPixels.Pixels.empty()) {
        pendingPatches.push_back({x, y, std::move(patch)});
        return;
    }
    for (int row = 0; row < patch.Height; ++row)
        std::copy_n(&patch.At(0, row), patch.Width, &pendingPixels.At(x, y + row));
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
    mipChainPending = other.mipChainPending;
    pendingPixels = std::exchange(other.pendingPixels, {});
    pendingPatches = std::exchange(other.pendingPatches, {});
    handle = std::exchange(other.handle, 0);
    context = other.context;
    version = NewVersion();
    other.version = NewVersion();
}

void Texture::Bind(int unit) {
    bindHandle(unit);
    if (pixelsPending())
        uploadPixels();
    if (mipChainPending)
        makeMipChain();
}

bool Texture::TakeInStep() {
    if (!pixelsPending() && !mipChainPending)
        return false;
    bindHandle(0);
    if (pixelsPending())
        uploadPixels();
    else
        makeMipChain();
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
    if (!pendingPixels.Pixels.empty()) {
        premultiply(pendingPixels);
        glTexImage2D(
            GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pendingPixels.Pixels.data());
        pendingPixels = {};
    }
    for (auto& [x, y, patch] : pendingPatches) {
        premultiply(patch);
        glTexSubImage2D(
            GL_TEXTURE_2D, 0, x, y, patch.Width, patch.Height, GL_RGBA, GL_UNSIGNED_BYTE, patch.Pixels.data());
    }
    pendingPatches.clear();

    applySampling(filter, wrap);
    samplingChanged = false;
    mipChainPending = filter == TextureFilter::Mipmapped;
}

void Texture::makeMipChain() {
    glGenerateMipmap(GL_TEXTURE_2D);
    mipChainPending = false;
}

} // namespace Engine
