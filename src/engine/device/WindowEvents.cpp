/*
 * Drains SDL's event queue and passes on what matters to Input, Application and Display. Listen
 * sets the hints and signal handlers first; Handle then waits, sorts events by type through
 * onEvent, and gathers from the handlers whether a frame is needed. A signal only raises a flag,
 * which Handle turns into a quit from the ordinary flow of the program.
 */
#include "engine/device/WindowEvents.h"

#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <csignal>

namespace Engine::WindowEvents {

namespace {

// A signal handler may write little else than this type. It is never lowered, so every later
// Handle asks to quit again.
volatile std::sig_atomic_t toldToEnd = 0;
// In pixels, kept from the last mouse event because the wheel's report borrows it.
glm::vec2 mousePosition{};

// Real fingers are numbered after the mouse.
int fingerIdOf(const SDL_TouchFingerEvent& finger) {
    // The mask keeps 24 bits so that the sum fits an int and never equals MouseFinger: id 0
    // becomes 1.
    return Input::MouseFinger + 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
}

bool onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::SetFocused(true); return true;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::SetFocused(false); return true;
    case SDL_WINDOWEVENT_MINIMIZED: Application::SetPaused(true); return true;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: Application::SetPaused(false); return true;
    case SDL_WINDOWEVENT_SIZE_CHANGED: Display::RefreshMetrics(); return true;
    // An exposed window has lost its picture, so it needs a frame though no state changes.
    default: return event.event == SDL_WINDOWEVENT_EXPOSED;
    }
}

bool onMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT)
        return false;
    mousePosition = Display::ToPixels(event.x, event.y);
    (event.state == SDL_PRESSED ? Input::Press : Input::Release)(Input::MouseFinger, mousePosition);
    return true;
}

bool onMouseMotion(const SDL_MouseMotionEvent& event) {
    // Kept even with no button down, so that a wheel turn after a plain hover lands under the
    // pointer.
    mousePosition = Display::ToPixels(event.x, event.y);
    if (!(event.state & SDL_BUTTON_LMASK))
        return false;
    Input::Move(Input::MouseFinger, mousePosition);
    return true;
}

bool onFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return false;
    const auto report = event.type == SDL_FINGERDOWN ? Input::Press
                        : event.type == SDL_FINGERUP ? Input::Release
                                                     : Input::Move;
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 1000 by 800 screen
    // is (500, 200).
    report(fingerIdOf(event), glm::vec2(event.x, event.y) * Screen::Size());
    return true;
}

bool onKey(const SDL_KeyboardEvent& event) {
    if (event.repeat || (event.keysym.sym != SDLK_ESCAPE && event.keysym.sym != SDLK_AC_BACK))
        return false;
    Input::PressBackKey();
    return true;
}

bool onEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); return true;
    case SDL_WINDOWEVENT: return onWindow(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return onMouseButton(event.button);
    case SDL_MOUSEMOTION: return onMouseMotion(event.motion);
    case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY, mousePosition); return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return onFinger(event.tfinger);
    case SDL_KEYDOWN: return onKey(event.key);
    default: return false;
    }
}

} // namespace

void Listen() {
    // Otherwise SDL would also send each touch as a mouse event, and one finger would count as
    // two.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, [](int) { toldToEnd = 1; });
    // Writing to a closed connection then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

bool Handle(std::chrono::milliseconds patience) {
    bool wantsFrame = false;
    SDL_Event event;
    // Only the first call waits; the polls after it take what is already queued and stop when
    // nothing is left.
    for (int found = SDL_WaitEventTimeout(&event, static_cast<int>(patience.count())); found;
         found = SDL_PollEvent(&event))
        wantsFrame |= onEvent(event);
    if (toldToEnd)
        Application::Quit();
    return wantsFrame;
}

} // namespace Engine::WindowEvents
