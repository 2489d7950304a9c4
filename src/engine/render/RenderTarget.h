#pragma once

#include "engine/render/Bitmap.h"

#include <array>

namespace Engine {

// An off-screen surface with a 24-bit depth buffer and an 8-bit stencil, as the window has, whose pixels can be read
// back. Its edges are smoothed unless it
// is made with no samples, as the window is on a software renderer.
class RenderTarget {
public:
    static constexpr int SmoothSamples = 4;

    RenderTarget(int width, int height, int samples = SmoothSamples);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    // Directs drawing here.
    void Bind();
    // What has been drawn, as an opaque picture.
    Bitmap ReadPixels();

private:
    enum Framebuffer { Drawn, Resolved, FramebufferCount };
    enum Storage { DrawnColor, DrawnDepth, ResolvedColor, StorageCount };

    int width;
    int height;
    std::array<unsigned, FramebufferCount> framebuffers{};
    std::array<unsigned, StorageCount> storage{};
};

} // namespace Engine
