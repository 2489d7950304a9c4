#include "engine/render/Display.h"

#include "engine/render/Screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace Engine::Display {

namespace {

constexpr float PortraitAspect = 9.0f / 16;
constexpr float ShareOfDesktop = 0.9f;
constexpr glm::ivec2 FallbackSize{540, 960};
constexpr glm::ivec2 SmallestSize{270, 480};
constexpr int SmoothingSamples = 4;
// Frames that keep a picture mark in the stencil what moves in it. Asking for one also gets a depth buffer of 24 bits,
// as off-screen surfaces have, where a display would rather give one of 32, so the picture copies into the window.
constexpr int StencilBits = 8;
constexpr const char* OffscreenDriver = "offscreen";

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
int contextNumber = 0;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void destroy() {
    if (context)
        SDL_GL_DeleteContext(context);
    if (window)
        SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

bool create(const std::string& title, glm::ivec2 size, Uint32 flags, int samples, int stencilBits = StencilBits) {
    destroy();
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    contextNumber += context != nullptr;
    return context != nullptr;
}

void startVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("Cannot reach the display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Keeps the driver loaded between attempts at a window. If it fails, so will they, with a better message.
    SDL_GL_LoadLibrary(nullptr);
}

// Static objects that hold textures may be destroyed after the graphics driver's own.
void forgetContextAtExit() {
    std::atexit([] { context = nullptr; });
}

bool rendersInSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
}

glm::ivec2 sizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return FallbackSize;
    const float height = std::min<float>(desktop.h, desktop.w / PortraitAspect) * ShareOfDesktop;
    return {height * PortraitAspect, height};
}

glm::vec2 pixelsPerWindowUnit() {
    glm::ivec2 units{};
    SDL_GetWindowSize(window, &units.x, &units.y);
    return Screen::Size() / glm::vec2(std::max(units.x, 1), std::max(units.y, 1));
}

bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool isWindowless =
        driver && (std::string_view(driver) == OffscreenDriver || std::string_view(driver) == "dummy");
    return !isWindowless && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

} // namespace

bool ShowMessageBox(const std::string& title, const std::string& message) {
    return hasDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window) == 0;
}

void OpenWindow(const std::string& title, const std::string& iconFile, int width, int height) {
    startVideo();
    // SDL falls back on that driver by itself, and the game would then run where nobody can see it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == OffscreenDriver && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display to open a window on");

    const glm::ivec2 size = width > 0 && height > 0 ? glm::ivec2(width, height) : sizeForDesktop();
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Smooth edges are free on a graphics card, but halve the frame rate without one.
    const bool smoothed = create(title, size, flags, SmoothingSamples) && !rendersInSoftware();
    if (!smoothed && !create(title, size, flags, 0) && !create(title, size, flags, 0, 0))
        fail("Cannot open a window with OpenGL ES 3");
    forgetContextAtExit();

    if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_SetWindowMinimumSize(window, std::min(size.x, SmallestSize.x), std::min(size.y, SmallestSize.y));
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window);
    RefreshMetrics();
}

void EnsureContext() {
    if (context)
        return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OffscreenDriver, SDL_HINT_OVERRIDE);
    startVideo();
    // Nothing is drawn on this surface: without a window all drawing goes to render targets.
    if (!create({}, {1, 1}, 0, 0))
        fail("Cannot draw without a display");
    forgetContextAtExit();
}

bool HasContext() {
    return context != nullptr;
}

int ContextNumber() {
    return contextNumber;
}

void RefreshMetrics() {
    glm::ivec2 pixels{}, units{};
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(window, &units.x, &units.y);
    // Monitors misreport their physical size too often for it to be used.
    Screen::SetMetrics(pixels.x, pixels.y, Screen::DefaultDpi * pixels.x / std::max(units.x, 1));
}

glm::vec2 ToPixels(int windowX, int windowY) {
    return glm::vec2(windowX, windowY) * pixelsPerWindowUnit();
}

void BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, Screen::Width(), Screen::Height());
}

void Present() {
    SDL_GL_SwapWindow(window);
}

void Clear(Color color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.R, color.G, color.B, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

namespace {

void markHidden(std::span<const Rect> areas, GLbitfield buffers) {
    if (areas.empty())
        return;
    GLint viewport[4]{};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(0);
    for (const Rect& area : areas) {
        // Only whole pixels are surely covered.
        const GLint left = static_cast<GLint>(std::ceil(area.X)), top = static_cast<GLint>(std::ceil(area.Y));
        const GLint right = static_cast<GLint>(std::floor(area.Right()));
        const GLint bottom = static_cast<GLint>(std::floor(area.Bottom()));
        if (right > left && bottom > top) {
            glScissor(left, viewport[3] - bottom, right - left, bottom - top);
            glClear(buffers);
        }
    }
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace

void MarkHidden(std::span<const Rect> areas) {
    markHidden(areas, GL_DEPTH_BUFFER_BIT);
}

void MarkHidden(std::span<const Rect> areas, Color fill) {
    glClearColor(fill.R, fill.G, fill.B, 1);
    markHidden(areas, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WaitForDrawing() {
    glFinish();
}

void SetRasterising(bool enabled) {
    (enabled ? glDisable : glEnable)(GL_RASTERIZER_DISCARD);
}

} // namespace Engine::Display

#ifdef __SANITIZE_ADDRESS__
// The software renderer and the desktop's message bus each keep a few blocks for good once a window has opened.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libdbus-1.so\n";
}
#endif
