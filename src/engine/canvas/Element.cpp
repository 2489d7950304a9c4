/*
 * Measures, places, paints and hit-tests one rectangle in the canvas's tree. outerWidth and
 * outerHeight measure the content and cache the result, then arrange sets the frame and places the
 * content in it; invalidateLayout drops the caches and passes the news up through the parents.
 * Painting and hit testing work from the frame of the last layout and go through the same
 * localTransform, so touches follow what is drawn: children are painted back to front and tested
 * front to back.
 */
#include "engine/canvas/Element.h"

#include "engine/canvas/Arrangement.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Painter.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Badges and shadows reach this far beyond their element, which must not be skipped while they show.
constexpr float Overhang = 96;

// The limits include the padding but not the margin, and Min wins over Max. With padding 20,
// margin 10, Min 0, Preferred 200 and Max 150, content of 50 to 80 gives min(70, 150) + 10 = 80
// and min(200, 150) + 10 = 160.
Extent limited(Extent content, float padding, SizeLimits limits, float margin) {
    const auto limit = [&](float size) { return std::max(limits.Min, std::min(size + padding, limits.Max)) + margin; };
    return {limit(content.Min), limit(std::max(content.Natural, limits.Preferred - padding))};
}

Rect inset(const Rect& rect, const Insets& insets) {
    return {rect.X + insets.Left, rect.Y + insets.Top, std::max(0.0f, rect.Width - insets.Horizontal()),
        std::max(0.0f, rect.Height - insets.Vertical())};
}

Color greyed(Color color) {
    // For channels from 0 to 1 the grey runs from 0.26 for black to 0.61 for white, so contrast
    // shrinks as well; alpha stays as it was.
    const float grey = 0.26f + 0.35f * (0.3f * color.R + 0.59f * color.G + 0.11f * color.B);
    return Color::Lerp(color, {grey * 1.06f, grey, grey * 0.92f, color.A}, 0.92f);
}

// A nearly empty bar shrinks to a dot, so that it stays within its rounded end.
Rect filledPart(const Rect& bounds, float amount) {
    if (amount >= 1) {
        return bounds;
    }
    const float width = bounds.Width * std::max(amount, 0.0f);
    // A bar of 200 by 20 filled to 0.05 becomes 10 by 10, set 5 down to stay centred; at 0.5 it is
    // 100 by 20.
    const float height = std::min(width, bounds.Height);
    return {bounds.X, bounds.Y + (bounds.Height - height) / 2, width, height};
}

} // namespace

Box& Element::EditLayout() {
    // The layout is asked for here, not when the box is written, so call EditLayout for each
    // change: a write through a reference kept past a layout goes unnoticed.
    invalidateLayout();
    return box;
}

Rect Element::ScreenRect() const {
    return screenTransform().Apply(Rect{0, 0, frame.Width, frame.Height});
}

Rect Element::ClipRect() const {
    const Element* parent = ParentElement();
    if (!parent) {
        return {0, 0, Screen::Size().x, Screen::Size().y};
    }
    return parent->ClipsChildren ? parent->ClipRect().Intersection(parent->ScreenRect()) : parent->ClipRect();
}

glm::vec2 Element::ToLocal(glm::vec2 screenPoint) const {
    return screenTransform().Undo(screenPoint);
}

Element* Element::ParentElement() const {
    const SceneObject* parent = Object().Parent();
    return parent ? parent->Get<Element>() : nullptr;
}

const std::vector<Element*>& Element::ChildElements() {
    // The list is rebuilt only on the first call after OnChildrenChanged. The reference returned
    // is to that one list, which the next rebuild refills.
    if (!std::exchange(childrenKnown, true)) {
        children.clear();
        for (const auto& child : Object().Children()) {
            if (Element* element = child->IsActiveSelf() ? child->Get<Element>() : nullptr) {
                children.push_back(element);
            }
        }
    }
    return children;
}

void Element::OnChildrenChanged() {
    childrenKnown = false;
    invalidateLayout();
}

void Element::invalidateLayout() {
    // An element that is waiting for a layout has told its parent already; a hidden one will when it is shown.
    if (!std::exchange(arranged, false)) {
        return;
    }
    measuredWidth.reset();
    heightMeasuredFor.reset();
    if (Element* parent = IsActiveSelf() ? ParentElement() : nullptr) {
        parent->invalidateLayout();
    }
}

Extent Element::contentWidth() {
    return Arrangement(*this).Width();
}

Extent Element::contentHeight(float width) {
    return Arrangement(*this).Height(width);
}

void Element::arrangeContent(const Rect& area) {
    Arrangement(*this).Place(area);
}

Rect Element::contentArea() const {
    return inset({0, 0, frame.Width, frame.Height}, box.Padding);
}

Extent Element::outerWidth() {
    if (!measuredWidth) {
        measuredWidth = limited(contentWidth(), box.Padding.Horizontal(), box.Width, box.Margin.Horizontal());
    }
    return *measuredWidth;
}

Extent Element::outerHeight(float width) {
    // One height is kept, for the last width asked; an empty optional differs from any width, so
    // the first call measures.
    if (heightMeasuredFor != width) {
        heightMeasuredFor = width;
        const float own = width - box.Margin.Horizontal();
        const float padding = box.Padding.Vertical();
        // With an Aspect of 2, a width of 220 and margins of 20, own is 200 and the height 100,
        // padding included. The padding is taken off here because limited adds it back.
        const Extent content = box.Aspect > 0 ? Extent{own / box.Aspect - padding, own / box.Aspect - padding}
                                              : contentHeight(std::max(0.0f, own - box.Padding.Horizontal()));
        measuredHeight = limited(content, padding, box.Height, box.Margin.Vertical());
    }
    return measuredHeight;
}

void Element::arrange(const Rect& outer) {
    const Rect before = std::exchange(frame, inset(outer, box.Margin));
    // A mere move skips the content, since the children's frames are relative to this element. The
    // exchange stands first so that it runs whatever the sizes are.
    if (!std::exchange(arranged, true) || before.Size() != frame.Size()) {
        arrangeContent(contentArea());
        Arrangement::PlaceFloating(*this);
    }
}

Transform Element::localTransform() const {
    Transform transform{{1, 0}, frame.Position() + Offset};
    if (Scale != 1 || Rotation != 0) {
        const float radians = Rotation * std::numbers::pi_v<float> / 180;
        const glm::vec2 center = frame.Size() / 2.0f;
        transform.Axis = glm::vec2(std::cos(radians), std::sin(radians)) * Scale;
        // Keeps the centre in place, and needs Axis set first. At scale 0.5 a frame of 100 by 40
        // has its centre (50, 20) turned to (25, 10), so the origin moves by (25, 10).
        transform.Origin += center - transform.Turn(center);
    }
    return transform;
}

Transform Element::screenTransform() const {
    const Element* parent = ParentElement();
    return (parent ? parent->screenTransform() : Transform{{Canvas::Scale(), 0}}) * localTransform();
}

void Element::paint(Painter& painter) {
    const Painter::State outer = painter.Current;
    painter.Current.Transform = outer.Transform * localTransform();
    painter.Current.Opacity *= Opacity;

    const Rect bounds{0, 0, frame.Width, frame.Height};
    // The negative inset widens the bounds. A skipped element takes its children with it, even one
    // that lies further out than Overhang.
    if (painter.Current.Opacity > 0 && painter.Shows(inset(bounds, -Overhang))) {
        if (Background) {
            Surface surface = *Background;
            surface.Fill = (IsGreyed ? greyed(surface.Fill) : surface.Fill) * Tint;
            surface.BorderColor = (IsGreyed ? greyed(surface.BorderColor) : surface.BorderColor) * Tint;
            painter.DrawSurface(filledPart(bounds, FillAmount), surface);
        }
        paintContent(painter);
        // Set after the background and content, which may reach past the bounds; the children and
        // paintOverChildren are confined to them.
        if (ClipsChildren) {
            painter.Current.Clip = outer.Clip.Intersection(painter.Current.Transform.Apply(bounds));
        }
        for (Element* child : ChildElements()) {
            child->paint(painter);
        }
        paintOverChildren(painter);
    }
    painter.Current = outer;
}

Element* Element::hitTest(glm::vec2 pointInParent) {
    // A scale of 0 squeezes the element to a point, and no transform can undo that.
    if (IgnoresTouches || Scale == 0) {
        return nullptr;
    }
    const glm::vec2 point = localTransform().Undo(pointInParent);
    const bool isInside = Rect{0, 0, frame.Width, frame.Height}.Contains(point);
    // Either refusal covers the children too. Without clipping, a child that sticks out of the
    // bounds can still be hit.
    if ((ClipsChildren && !isInside) || (HitFilter && !HitFilter(point))) {
        return nullptr;
    }
    const auto& front = ChildElements();
    for (auto child = front.rbegin(); child != front.rend(); ++child) {
        if (Element* hit = (*child)->hitTest(point)) {
            return hit;
        }
    }
    return isInside && BlocksTouches ? this : nullptr;
}

} // namespace Engine
