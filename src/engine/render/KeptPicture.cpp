#include "engine/render/KeptPicture.h"

#include "engine/render/Display.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine {

namespace {

std::array<int, 4> boundViewport() {
    std::array<int, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    return viewport;
}

} // namespace

KeptPicture::~KeptPicture() {
    release();
}

bool KeptPicture::Holds(const std::vector<uint64_t>& inState) const {
    const std::array<int, 4> bound = boundViewport();
    return framebuffer && context == Display::ContextNumber() && width == bound[2] && height == bound[3] &&
           state == inState;
}

void KeptPicture::BeginDrawing(std::vector<uint64_t> inState, Color background) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    viewport = boundViewport();
    if (!framebuffer || context != Display::ContextNumber() || width != viewport[2] || height != viewport[3]) {
        release();
        width = viewport[2];
        height = viewport[3];
        context = Display::ContextNumber();
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(StorageCount, storage.data());
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        const auto attach = [&](Storage part, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, storage[part]);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage[part]);
        };
        // As the surfaces that it is copied into have them.
        attach(ColorStorage, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(DepthStorage, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("Cannot keep a picture at this size");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    Display::Clear(background);
    state = std::move(inState);
    ++drawnCount;
}

void KeptPicture::EndDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool KeptPicture::CopyInto() {
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    return glGetError() == GL_NO_ERROR;
}

void KeptPicture::release() {
    if (framebuffer && Display::HasContext() && context == Display::ContextNumber()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(StorageCount, storage.data());
    }
    framebuffer = 0;
    storage = {};
    state.clear();
}

} // namespace Engine
