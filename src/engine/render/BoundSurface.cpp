/*
 * Reads and restores OpenGL's binding state around off-screen drawing.
 */
#include "engine/render/BoundSurface.h"

#include <GLES3/gl3.h>

namespace Engine {

std::array<int, 4> BoundViewport() {
    std::array<int, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    return viewport;
}

bool FinishKeptFramebuffer(int surface) {
    // Must come before the bind, which changes the framebuffer that is checked.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
    return status == GL_FRAMEBUFFER_COMPLETE;
}

} // namespace Engine
