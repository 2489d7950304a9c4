#pragma once

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

#include <glm/vec2.hpp>

#include <span>
#include <string>

// The window and the process's one OpenGL ES 3 context. Failures throw std::runtime_error.
namespace Engine::Display {

// Tells the player something in a box of its own, with one button, as when the game cannot start. It is shown only
// where there is a display, and returns whether it was: without one, the caller's line on standard error must do.
bool ShowMessageBox(const std::string& title, const std::string& message);

// A size of zero picks a portrait window that fits the desktop.
void OpenWindow(const std::string& title, const std::string& iconFile, int width, int height);
// Makes a context that needs no display, unless there is a context already.
void EnsureContext();
// Objects that outlive the context must not call GL as they go.
bool HasContext();
// Counts the contexts made so far, so that what belongs to an earlier one can tell that it is gone.
int ContextNumber();

// Hands the window's present size to Screen.
void RefreshMetrics();
// Window coordinates differ from pixels on a dense display.
glm::vec2 ToPixels(int windowX, int windowY);

// Directs drawing to the window; Present then shows it.
void BindWindow();
void Present();

// Fills the bound surface and resets its depth.
void Clear(Color color);
// Keeps whatever is drawn next out of these rectangles of the bound surface, given in pixels from its top left, until
// the next Clear. Hidden pixels cost nothing to draw.
void MarkHidden(std::span<const Rect> areas);
// The same, with the areas filled as Clear fills the surface.
void MarkHidden(std::span<const Rect> areas, Color fill);
// Returns once every draw call made so far has reached its pixels.
void WaitForDrawing();
// While off, draw calls are accepted but touch no pixel.
void SetRasterising(bool enabled);

} // namespace Engine::Display
