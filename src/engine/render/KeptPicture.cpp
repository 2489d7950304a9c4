/*
 * Keeps a drawn picture in an off-screen framebuffer and copies it into later frames. BeginDrawing
 * makes the storage match the bound surface, remembers that surface and its viewport, and records
 * the state; EndDrawing binds the surface again, so the two must come as a pair. CopyInto then
 * writes to whichever surface is bound at that moment. Names of GL objects are tied to the context
 * number they were made under, and a picture from an earlier context counts as gone.
 */
#include "engine/render/KeptPicture.h"

#include "engine/render/BoundSurface.h"
#include "engine/render/Display.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

// The depth format of the bound surface, which a copy must match.
unsigned boundDepthFormat() {
    GLint surface = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    // The window's own framebuffer, number 0, names its buffers differently from framebuffer
    // objects, and GL refuses the wrong kind of name.
    const GLenum depth = surface == 0 ? GL_DEPTH : GL_DEPTH_ATTACHMENT;
    const GLenum stencil = surface == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT;
    GLint depthBits = 0, stencilBits = 0, kind = GL_NONE;
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depth, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, depth, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE, &kind);
    glGetFramebufferAttachmentParameteriv(
        GL_DRAW_FRAMEBUFFER, stencil, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &stencilBits);
    if (kind == GL_FLOAT)
        return stencilBits > 0 ? GL_DEPTH32F_STENCIL8 : GL_DEPTH_COMPONENT32F;
    if (stencilBits > 0)
        return GL_DEPTH24_STENCIL8;
    return depthBits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
}

} // namespace

bool KeptPicture::SuitsBoundSurface() {
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    // GL reports 0 samples for a surface without multisampling. With rasterising off, clears and
    // draws leave no pixels, so a picture made then would be empty.
    return samples <= 1 && !glIsEnabled(GL_RASTERIZER_DISCARD);
}

KeptPicture::~KeptPicture() {
    release();
}

bool KeptPicture::Holds(const std::vector<uint64_t>& inState) const {
    const std::array<int, 4> bound = BoundViewport();
    return framebuffer && context == Display::ContextNumber() && width == bound[2] && height == bound[3] &&
           depthFormat == boundDepthFormat() && state == inState;
}

// Each call replaces the remembered state, so ask once a frame. The states A, A, B, B, none of
// them empty, answer false, true, false, true on a new picture.
bool KeptPicture::Stood(const std::vector<uint64_t>& inState) {
    if (inState == offered)
        return true;
    offered = inState;
    return false;
}

bool KeptPicture::fitBoundSurface() {
    // Remembered even when the storage is reused, because EndDrawing returns to these and they may
    // differ from last time.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    viewport = BoundViewport();
    const unsigned surfaceDepth = boundDepthFormat();
    if (framebuffer && context == Display::ContextNumber() && width == viewport[2] && height == viewport[3] &&
        depthFormat == surfaceDepth) {
        return true;
    }
    // Must come before context is overwritten: release deletes the old objects only if they belong
    // to the present context.
    release();
    width = viewport[2];
    height = viewport[3];
    depthFormat = surfaceDepth;
    context = Display::ContextNumber();
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(StorageCount, storage.data());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](Storage part, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, storage[part]);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage[part]);
    };
    attach(ColorStorage, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // A format with stencil goes to the combined attachment point, so that one renderbuffer serves
    // both uses.
    attach(DepthStorage, depthFormat,
        depthFormat == GL_DEPTH24_STENCIL8 || depthFormat == GL_DEPTH32F_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT
                                                                                  : GL_DEPTH_ATTACHMENT);
    if (!FinishKeptFramebuffer(surface)) {
        // The frame is then drawn whole, as on a surface that keeps nothing.
        release();
        return false;
    }
    return true;
}

bool KeptPicture::BeginDrawing(std::vector<uint64_t> inState, Color background) {
    if (!fitBoundSurface())
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    Display::Clear(background);
    // Display::Clear resets only colour and depth, so the stencil is cleared separately.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // From here on Holds answers yes for this state, though nothing is drawn yet. The caller must
    // draw the whole picture before EndDrawing.
    state = std::move(inState);
    ++drawnCount;
    return true;
}

void KeptPicture::EndDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(surface));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

bool KeptPicture::CopyInto() {
    if (!framebuffer)
        return false;
    // Each call returns one pending error. Emptying them first makes the check at the end speak
    // for this copy alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    // An enabled scissor test would cut the copy down to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // GL copies depth and stencil only with GL_NEAREST and between equal formats; otherwise it
    // raises an error and copies nothing.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height,
        GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    return glGetError() == GL_NO_ERROR;
}

void KeptPicture::release() {
    // After a change of context the same numbers may name other objects, so they are then dropped
    // without a GL call.
    if (framebuffer && Display::HasContext() && context == Display::ContextNumber()) {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(StorageCount, storage.data());
    }
    framebuffer = 0;
    storage = {};
    state.clear();
}

} // namespace Engine
