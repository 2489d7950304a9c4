#pragma once

#include "engine/canvas/Element.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

// A window onto its one child, which can be dragged, flung and wheeled along one axis. It is as large as its content
// while there is room, and is the first thing to shrink when there is not. Disabled, it holds still.
class ScrollView : public Element {
public:
    explicit ScrollView(Axis direction = Axis::Vertical);

    const Axis Direction;
    bool RewindsWhenShown = false;

    // In canvas units from the top or the left.
    float Position() const { return position; }
    float Range() const { return range; }
    void SetPosition(float newPosition);
    void StopMovement();
    void ScrollToStart();
    // Moves as little as it takes to show an element that lies inside this view.
    void Reveal(const Element& element);
    // The same in the next frame, once the view has been shown and laid out: for a list that is filled as it opens.
    void RevealSoon(const Element& element) { pendingReveal = &element; }

protected:
    void OnEnable() override;
    void OnFrame() override;
    Extent contentWidth() override;
    Extent contentHeight(float width) override;
    void arrangeContent(const Rect& area) override;
    void paintOverChildren(Painter& painter) override;

private:
    friend class Canvas;

    float along(glm::vec2 vector) const { return Direction == Axis::Vertical ? vector.y : vector.x; }
    bool isGlidingFast() const;
    void drag(glm::vec2 screenDelta);
    void release();
    void wheel(float notches);

    float position = 0;
    float range = 0;
    float velocity = 0;
    float draggedThisFrame = 0;
    float wheelLeft = 0;
    bool dragging = false;
    Handle<const Element> pendingReveal;
};

} // namespace Engine
