#pragma once

#include "core/util/Singleton.h"
#include "engine/canvas/Element.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class Control;
class Node;
class ScrollView;
class Texture;

// The user interface over the world: it lays out and draws its layers and hands touches to their controls.
// Points are screen pixels from the top left corner.
class Canvas : public Singleton<Canvas> {
public:
    static constexpr float ReferenceWidth = 640;
    // In a window too squat for this height, the canvas grows wider instead.
    static constexpr float SmallestHeight = 1000;

    Canvas();
    ~Canvas();

    // Screen pixels to one canvas unit.
    static float Scale();
    // In canvas units.
    static glm::vec2 Size();
    // How far a finger moves before it drags, in screen pixels.
    static float DragThreshold();

    // Puts the node into the scene as a top-level object that covers the screen. Higher orders lie on top.
    SceneObject& AddLayer(Node content, int order = 0);
    // The active layers, back to front.
    std::vector<Element*> Layers();

    // Lays out whatever has changed. The frame loop calls it; call it yourself to read sizes straight after a change.
    void Layout();
    // How many times Layout has found something to do.
    int LayoutCount() const { return layoutCount; }
    // Into the bound framebuffer.
    void Draw();
    // Has the renderer ready each kind of quad, with and without opaque boxes over others, pictures with each of
    // these textures, ahead of the frames that first draw them (see Renderer::Prepare).
    void Prepare(std::vector<std::shared_ptr<Texture>> pictures);
    // Screen rectangles, in pixels, that the canvas paints over with opaque colour: whatever lies beneath them is
    // hidden. Call it after Layout.
    std::vector<Rect> OpaqueAreas();
    int LastDrawCalls() const { return drawCalls; }
    // In square pixels, in the last Draw: see QuadBatch::CoveredArea.
    float LastCoveredArea() const { return coveredArea; }
    // See QuadBatch::ProgramsUsed.
    int LastProgramsUsed() const { return programsUsed; }
    // In square pixels, in the last Draw: see QuadBatch::LaidInArea.
    int LastLaidInArea() const { return laidInArea; }
    // Whether Draw leaves unshaded what a later opaque box covers. It draws the same picture either way, faster with
    // it.
    bool SkipsCoveredPixels = true;
    // Whether each run of quads is drawn by a program that works out only what its kinds of quad need. The picture is
    // the same either way, faster with it.
    bool FitsProgramsToQuads = true;
    // Whether Draw lays in what opaque boxes cover from a picture kept while what shows on each stays the same. The
    // picture is the same either way, and drawn with less shading with it.
    bool KeepsCoveredPixels = true;
    // How many times that picture has been taken since the process began, for tests.
    int KeptCoverTakings() const;

    // The topmost element that takes touches at this point.
    Element* HitTest(glm::vec2 point);
    bool Blocks(glm::vec2 point) { return HitTest(point) != nullptr; }
    // The control that answers touches on this object.
    static Control* ControlOf(const SceneObject& object);

    // Taps come in bursts: a touch that begins within BurstGapSeconds of the last touch's start or end, and within
    // BurstReach of where that one was, belongs to its burst. A burst that began on a screen since gone, or in the
    // first AimSeconds of the screen it began on (BurstGapSeconds for one that came up by itself), was meant for what
    // the player saw before: none of its touches presses a control, nor is it a tap on whatever lies behind the
    // canvas, however long the burst goes on. A touch elsewhere, or after a pause, is aimed at what is there and works
    // at once; and a held touch that moves still scrolls, pans or pinches.
    static constexpr double BurstGapSeconds = 0.4;
    static constexpr double AimSeconds = 0.25;
    // In screen pixels: about half a fingertip, more than a hammering finger wanders.
    static float BurstReach();
    // What the player sees has changed, such as the window on top or the question it asks.
    void NoticeScreenChange();
    // Whether a touch that began now where the last one was would press nothing.
    bool IsHoldingTaps() const;
    // The same for a touch at this point.
    bool IsHoldingTapAt(glm::vec2 point) const;
    // Whether the pointer began on the interface: nothing behind the canvas may take it.
    bool Claims(int pointerId) const;
    // Whether the pointer is held as part of a burst meant for what the player saw before: it presses nothing, and
    // whatever lies behind the canvas may take it only as a drag.
    bool Holds(int pointerId) const;
    // Runs after each frame's changes and before each touch, for whatever tells screens apart to see the screen as it
    // is.
    void (*WatchScreen)() = nullptr;

    // PointerDown and Wheel tell whether the point lies on the interface.
    bool PointerDown(int pointerId, glm::vec2 point);
    void PointerMove(int pointerId, glm::vec2 point);
    void PointerUp(int pointerId, glm::vec2 point);
    void PointerCancel(int pointerId);
    bool Wheel(glm::vec2 point, float notches);

private:
    void makePainter();

    struct Layer {
        Handle<Element> Root;
        int Order;
    };
    struct Pointer {
        glm::vec2 Start, Last;
        Handle<Element> Touched;
        Handle<Control> Pressed;
        Handle<ScrollView> Scrolled;
        bool Held = false;
    };

    void endPointer(int pointerId, std::optional<glm::vec2> liftedAt);
    // The screen that a burst would begin on if a touch began now at the point.
    int64_t burstScreenAt(glm::vec2 point) const;
    void noticeTouch(glm::vec2 point);

    std::vector<Layer> layers;
    std::map<int, Pointer> pointers;
    std::unique_ptr<Painter> painter;
    int layoutCount = 0;
    int drawCalls = 0;
    float coveredArea = 0;
    int programsUsed = 0;
    int laidInArea = 0;
    // The screens in the order shown, each a number one above the last.
    int64_t screen = 0;
    double screenShownAt = -BurstGapSeconds;
    // The screen on which the current burst began, and when and where a touch last began or ended.
    int64_t burstScreen = 0;
    double lastTouchAt = -BurstGapSeconds;
    glm::vec2 lastTouchPoint{};
};

} // namespace Engine
