/*
 * Scrolls a child by shifting its Offset along one axis. A drag moves it at once and notes the
 * distance, from which OnFrame works out the velocity that carries on as a glide after release;
 * the wheel only adds to a debt that OnFrame pays off. All of them go through SetPosition, which
 * keeps the position between 0 and the range found by the last arrangeContent.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Painter.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float SmallestViewport = 160;
constexpr float UnitsPerNotch = 110;
// Rates of decay, per second.
constexpr float GlideFriction = 3;
constexpr float WheelCatchUp = 20;
constexpr float VelocityCatchUp = 30;
// In units a second. A touch on a list that moves faster than FastGlide only stops it.
constexpr float SlowestGlide = 15;
constexpr float FastGlide = 150;

constexpr float BarWidth = 5;
constexpr float BarInset = 3;
constexpr float BarEndGap = 12;
constexpr float ShortestBar = 36;
constexpr Color BarColor{0.2f, 0.15f, 0.1f, 0.3f};

// The share of what remains that this frame covers, so movement looks alike at any frame rate. A
// rate of 20 over 1/60 s gives about 0.28.
float decayed(float rate) {
    return 1 - std::exp(-rate * FrameTime::UnscaledDelta);
}

} // namespace

ScrollView::ScrollView(Axis direction) : Element(Stepped{}), Direction(direction) {
    ClipsChildren = true;
    BlocksTouches = true;
}

void ScrollView::SetPosition(float newPosition) {
    position = std::clamp(newPosition, 0.0f, range);
    if (!ChildElements().empty()) {
        ChildElements().front()->Offset =
            Direction == Axis::Vertical ? glm::vec2(0, -position) : glm::vec2(-position, 0);
    }
}

void ScrollView::StopMovement() {
    velocity = wheelLeft = draggedThisFrame = 0;
}

void ScrollView::ScrollToStart() {
    StopMovement();
    SetPosition(0);
}

// In a view 100 long, an element from 130 to 150 gives the bounds 50 and 130, so the view moves by
// 50. One that is already in sight has bounds on either side of 0 and moves nothing.
void ScrollView::Reveal(const Element& element) {
    const Rect target = element.ScreenRect();
    const float start = along(ToLocal(target.Position()));
    const float beyondEnd = along(ToLocal(target.Position() + target.Size()) - Size());
    // For something longer than the view, the two bounds swap and it fills the view.
    const auto [least, most] = std::minmax(beyondEnd, start);
    StopMovement();
    SetPosition(position + std::clamp(0.0f, least, most));
}

void ScrollView::OnEnable() {
    dragging = false;
    StopMovement();
    if (RewindsWhenShown) {
        SetPosition(0);
    }
}

void ScrollView::OnFrame() {
    // The request is emptied as it is read, so it gets one try, even if the element is gone or
    // inactive by then.
    if (const Element* element = std::exchange(pendingReveal, {}).Get(); element && element->IsActive()) {
        Reveal(*element);
    }
    const float seconds = FrameTime::UnscaledDelta;
    if (seconds <= 0 || (!dragging && velocity == 0 && wheelLeft == 0)) {
        return;
    }
    Scene::Instance().RequestSmoothFrame();
    if (dragging) {
        // A finger held still adds no distance, so the velocity fades and letting go later does
        // not fling the list.
        velocity = std::lerp(velocity, std::exchange(draggedThisFrame, 0.0f) / seconds, decayed(VelocityCatchUp));
        return;
    }

    // The last unit is paid whole, since a share of the rest would never bring it to exactly zero.
    const float wheeled = std::abs(wheelLeft) < 1 ? wheelLeft : wheelLeft * decayed(WheelCatchUp);
    const float wanted = position + velocity * seconds + wheeled;
    wheelLeft -= wheeled;
    velocity = std::abs(velocity) < SlowestGlide ? 0 : velocity * (1 - decayed(GlideFriction));
    SetPosition(wanted);
    // SetPosition stores what it is given unless it has to clamp it, so a difference means an end
    // was reached. Stopping there also stops the requests for smooth frames.
    if (position != wanted) {
        StopMovement();
    }
}

Extent ScrollView::contentWidth() {
    const Extent content = Element::contentWidth();
    return {Direction == Axis::Horizontal ? std::min(content.Natural, SmallestViewport) : content.Min, content.Natural};
}

Extent ScrollView::contentHeight(float width) {
    if (Direction == Axis::Horizontal) {
        // The content keeps its natural width when scrolled sideways, so its height is measured at
        // that width and not at the narrower view's.
        return Element::contentHeight(std::max(width, Element::contentWidth().Natural));
    }
    const Extent content = Element::contentHeight(width);
    return {std::min(content.Min, SmallestViewport), content.Natural};
}

void ScrollView::arrangeContent(const Rect& area) {
    // A list inside the content shrinks before the content as a whole has to scroll.
    Rect whole = area;
    if (Direction == Axis::Vertical) {
        whole.Height = std::max(area.Height, Element::contentHeight(area.Width).Min);
    } else {
        whole.Width = std::max(area.Width, Element::contentWidth().Natural);
    }
    Element::arrangeContent(whole);
    const float overflow = along(whole.Size() - area.Size());
    // An overflow of less than one unit counts as none, and then no bar is painted.
    range = overflow < 1 ? 0 : overflow;
    // The range may have shrunk, so the old position is clamped anew.
    SetPosition(position);
}

void ScrollView::paintOverChildren(Painter& painter) {
    if (range <= 0) {
        return;
    }
    const float view = along(Size());
    const float track = view - 2 * BarEndGap;
    // With a view and a range of 400 each, the track is 376 and the bar 188 long; at position 200
    // it starts at 12 + 188 / 2 = 106.
    const float length = std::max(ShortestBar, track * view / (view + range));
    const float start = BarEndGap + (track - length) * position / range;
    const glm::vec2 edge = Size() - (BarInset + BarWidth);
    painter.DrawSurface(
        Direction == Axis::Vertical ? Rect{edge.x, start, BarWidth, length} : Rect{start, edge.y, length, BarWidth},
        {.Fill = BarColor, .Radius = BarWidth});
}

bool ScrollView::isGlidingFast() const {
    return std::abs(velocity) > FastGlide;
}

void ScrollView::drag(glm::vec2 screenDelta) {
    // The content follows the finger, so the position moves the other way.
    const float distance = -along(screenDelta) / Canvas::Scale();
    dragging = true;
    draggedThisFrame += distance;
    SetPosition(position + distance);
}

// The velocity is kept, and OnFrame glides on with it.
void ScrollView::release() {
    dragging = false;
    draggedThisFrame = 0;
}

void ScrollView::wheel(float notches) {
    velocity = 0;
    wheelLeft -= notches * UnitsPerNotch;
}

} // namespace Engine
