/*
 * Keeps a texture the size of the bound viewport and a list of the covers whose pixels in it are
 * current. Take copies part of the frame into the texture and brings the list up to date, Holds
 * looks a cover up by its area and state, and Bind offers the texture for sampling. Texture and
 * list belong to one size and one GL context: when fitBoundSurface finds either changed, it drops
 * both, and nothing is held until the next Take.
 */
#include "engine/canvas/CoverPicture.h"

#include "engine/render/BoundSurface.h"
#include "engine/render/Display.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine {
namespace {

bool overlaps(const CoverPicture::Area& one, const CoverPicture::Area& other) {
    // Areas that merely share an edge do not overlap: one that ends at 10 leaves the one that
    // starts at 10 alone.
    return one[0] < other[2] && other[0] < one[2] && one[1] < other[3] && other[1] < one[3];
}

bool contains(const CoverPicture::Area& outer, const CoverPicture::Area& inner) {
    return outer[0] <= inner[0] && outer[1] <= inner[1] && inner[2] <= outer[2] && inner[3] <= outer[3];
}

} // namespace

CoverPicture::~CoverPicture() {
    release();
}

bool CoverPicture::Holds(const Cover& cover) const {
    const std::array<int, 4> bound = BoundViewport();
    if (!framebuffer || context != Display::ContextNumber() || width != bound[2] || height != bound[3])
        return false;
    return std::ranges::any_of(
        held, [&](const Cover& kept) { return kept.Pixels == cover.Pixels && kept.State == cover.State; });
}

bool CoverPicture::fitBoundSurface() {
    const std::array<int, 4> bound = BoundViewport();
    if (framebuffer && context == Display::ContextNumber() && width == bound[2] && height == bound[3])
        return true;
    release();
    width = bound[2];
    height = bound[3];
    context = Display::ContextNumber();
    GLint surface = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Storage made this way cannot be resized, so another size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (!FinishKeptFramebuffer(surface)) {
        // Then every cover is drawn afresh.
        release();
        return false;
    }
    return true;
}

void CoverPicture::Take(std::span<const Area> areas, std::span<const Cover> frame) {
    if (areas.empty() || !fitBoundSurface())
        return;
    Area around = areas.front();
    for (const Area& area : areas)
        around = {std::min(around[0], area[0]), std::min(around[1], area[1]), std::max(around[2], area[2]),
            std::max(around[3], area[3])};
    const auto& [left, top, right, bottom] = around;
    GLint surface = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    // The scissor box clips blits too, and would leave old pixels inside the rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(surface));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Areas count rows from the top, GL from the bottom: at a height of 1000, top 100 and bottom
    // 300 become rows 700 to 900.
    glBlitFramebuffer(left, height - bottom, right, height - top, left, height - bottom, right, height - top,
        GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
    // What lay in the rectangle before is gone, and so is what the frame no longer covers; whatever of this frame lies
    // wholly within the rectangle is there now.
    std::erase_if(held, [&](const Cover& kept) {
        return overlaps(kept.Pixels, around) ||
               std::ranges::none_of(frame, [&](const Cover& cover) { return cover.Pixels == kept.Pixels; });
    });
    for (const Cover& cover : frame) {
        // A cover of some pixels inside the rectangle also overlaps it, so its earlier entry was
        // erased above and is not doubled here.
        if (cover.Pixels[2] > cover.Pixels[0] && cover.Pixels[3] > cover.Pixels[1] && contains(around, cover.Pixels))
            held.push_back(cover);
    }
    ++takenCount;
}

void CoverPicture::Bind(int unit) {
    fitBoundSurface();
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void CoverPicture::release() {
    // The names mean something only in the context that made them; in another they could belong to
    // other objects, so there they are merely forgotten.
    if (framebuffer && Display::HasContext() && context == Display::ContextNumber()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    framebuffer = 0;
    texture = 0;
    held.clear();
}

} // namespace Engine
