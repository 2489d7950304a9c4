#pragma once

#include "engine/canvas/Box.h"
#include "engine/canvas/Surface.h"
#include "engine/canvas/Transform.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <vector>

namespace Engine {

class Painter;

// The rectangle of a scene object on the canvas. An object has at most one; labels and pictures are kinds of it.
class Element : public Component {
public:
    Element() : Component(Unstepped{}) {}

    // These four apply to the children too and leave the layout alone, so they are free to animate.
    glm::vec2 Offset{0, 0};
    float Scale = 1;
    // Degrees clockwise about the centre.
    float Rotation = 0;
    float Opacity = 1;

    std::optional<Surface> Background;
    // Multiplies the colours of the background and of a picture.
    Color Tint = Color::White;
    // How much of the background or picture is drawn, from the left.
    float FillAmount = 1;
    // Drains the background's colour, as on a disabled button.
    bool IsGreyed = false;

    bool BlocksTouches = false;
    // Lets touches through this element and everything in it.
    bool IgnoresTouches = false;
    // Narrows the touchable area; it is given points relative to the top left corner.
    std::function<bool(glm::vec2)> HitFilter;
    bool ClipsChildren = false;

    const Box& Layout() const { return box; }
    // Asks for a new layout as well.
    Box& EditLayout();

    // These answer from the last layout. Size and local points are in canvas units, the rest in screen pixels.
    glm::vec2 Size() const { return frame.Size(); }
    Rect ScreenRect() const;
    // The part of the screen to which scroll views confine this element.
    Rect ClipRect() const;
    glm::vec2 ToLocal(glm::vec2 screenPoint) const;

    Element* ParentElement() const;
    // The elements of the active children, back to front.
    const std::vector<Element*>& ChildElements();

protected:
    struct Stepped {};
    explicit Element(Stepped) {}

    void OnChildrenChanged() override;
    void invalidateLayout();

    // The content alone, without padding.
    virtual Extent contentWidth();
    virtual Extent contentHeight(float width);
    virtual void arrangeContent(const Rect& area);
    virtual void paintContent(Painter& /*painter*/) {}
    virtual void paintOverChildren(Painter& /*painter*/) {}
    Rect contentArea() const;

private:
    friend class Canvas;
    friend class Arrangement;

    // Margins included.
    Extent outerWidth();
    Extent outerHeight(float width);
    void arrange(const Rect& outer);

    Transform localTransform() const;
    Transform screenTransform() const;
    void paint(Painter& painter);
    Element* hitTest(glm::vec2 pointInParent);

    Box box;
    Rect frame;
    std::vector<Element*> children;
    bool childrenKnown = false;
    std::optional<Extent> measuredWidth;
    Extent measuredHeight;
    std::optional<float> heightMeasuredFor;
    bool arranged = false;
};

} // namespace Engine
