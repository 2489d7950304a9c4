/*
 * Draws into a framebuffer that may be multisampled, then copies its colour into a second one with
 * a single sample, from which the pixels are read. Bind comes before drawing, and again after
 * ReadPixels, which leaves the other framebuffer bound.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Display.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {

RenderTarget::RenderTarget(int width, int height, int samples) : width(width), height(height) {
    Display::EnsureContext();
    glGenFramebuffers(FramebufferCount, framebuffers.data());
    glGenRenderbuffers(StorageCount, storage.data());

    const auto attach = [&](Framebuffer owner, Storage part, GLenum attachment, GLenum format) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[owner]);
        glBindRenderbuffer(GL_RENDERBUFFER, storage[part]);
        // Zero samples gives plain storage, which the resolved side needs because glReadPixels
        // cannot read a multisampled framebuffer.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, owner == Drawn ? samples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage[part]);
    };
    attach(Resolved, ResolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    attach(Drawn, DrawnColor, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    attach(Drawn, DrawnDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
}

RenderTarget::~RenderTarget() {
    if (!Display::HasContext())
        return;
    glDeleteFramebuffers(FramebufferCount, framebuffers.data());
    glDeleteRenderbuffers(StorageCount, storage.data());
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[Drawn]);
    // A size or sample count that the driver refuses shows up here rather than in the constructor.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("Cannot draw off screen at this size");
    glViewport(0, 0, width, height);
}

Bitmap RenderTarget::ReadPixels() {
    // A scissor left on would clip the blit and leave part of the resolved picture unwritten.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[Drawn]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[Resolved]);
    // Resolving samples requires equal source and target rectangles, so this cannot flip the rows
    // as well. They are swapped in memory below: of 5 rows, 0 trades with 4 and 1 with 3, and row
    // 2 stays.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    Bitmap picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[Resolved]);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());

    // GL's rows run from the bottom.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width, &picture.At(0, height - 1 - y));
    for (Color32& pixel : picture.Pixels)
        pixel.A = 255;
    return picture;
}

} // namespace Engine
