#pragma once

#include "engine/render/Bitmap.h"

#include <functional>
#include <memory>
#include <string>

// The frame loop and the life of the program. A game calls Start, Run and Shutdown; the driver and tests call Step
// in place of Run, and tests that need no data folder can leave out Start.
namespace Engine::Application {

struct Settings {
    // The name that the player sees.
    std::string DisplayName;
    // The name of the default data folder.
    std::string Identifier;
    // Empty for the default.
    std::string DataFolder;
    // Zero for a portrait shape that fits the desktop.
    int Width = 0;
    int Height = 0;
    // No window and no sound, and no address is opened.
    bool Headless = false;
};

inline constexpr float FixedTimeStep = 1.0f / 60;

// Throws std::runtime_error, with a message for the player, if the data folder is in use or no window can be opened.
void Start(const Settings& settings);
// Runs frames at the target rate until Quit is called, the window is closed or the process is told to end.
void Run();
// Sends the quit callback, destroys every scene object and gives up the data folder.
void Shutdown();

// One frame of input, updates and layout, with no drawing. It leaves the device clock alone.
void Step(float seconds = FixedTimeStep);
// Draws the world and the canvas as they stand, off screen, with smoothed edges unless asked for one sample a pixel,
// as the window has on a software renderer.
Bitmap CaptureScreen(bool smoothEdges = true);
// Writes the screen as a PNG file at the end of the frame.
void CaptureScreenToFile(std::string path);
// Makes a frame's draw calls with rasterising turned off, to measure them.
void SubmitDrawCalls();
// Draws a frame off screen as the window would, with one sample a pixel, and waits for its pixels, to measure it.
// Without the scene the surface is only cleared.
void RasteriseFrame(bool scene = true);

// Each tells the scene's components when the state changes.
void SetFocused(bool focused);
void SetPaused(bool paused);
// Ends Run after this frame.
void Quit();
bool IsQuitting();

struct SceneLoad {
    bool IsDone = false;
};

// Registers the function that makes a scene's objects.
void DefineScene(int index, std::function<void()> build);
// Destroys every object that is not kept across loads, then builds the scene. Not for use during a frame.
void LoadScene(int index);
// The same, at the start of the next frame.
std::shared_ptr<const SceneLoad> LoadSceneAsync(int index);

// Whether frames are shown in a window, at the display's pace, rather than stepped by a driver or a test.
bool HasWindow();
const std::string& DisplayName();
const std::string& Identifier();
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
void SetScreenNeverSleeps(bool neverSleeps);
// Hands the memory that the program has freed back to the system once the next frame is drawn, when what the graphics
// card has taken in is freed too. For after a burst of building, such as the start, and when the game falls idle.
void ReturnFreeMemory();

} // namespace Engine::Application
