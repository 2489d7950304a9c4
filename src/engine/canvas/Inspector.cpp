/*
 * Reports what the canvas shows and whether a touch would reach a given object. Each query first
 * lays the canvas out, then either walks the elements from the layers down or starts from one
 * object's Element. Find and Obstacle share one test, receives, on the result of a hit test at the
 * object's touch point, so they agree on what counts as reachable.
 */
#include "engine/canvas/Inspector.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Node.h"

namespace Engine::Inspector {
namespace {

// Parents come before their children, which gives the lists their order.
template <class Visitor>
void visit(Element& element, const Visitor& visitor) {
    visitor(element);
    for (Element* child : element.ChildElements()) {
        visit(*child, visitor);
    }
}

template <class Visitor>
void visitAll(const Visitor& visitor) {
    Canvas::Instance().Layout();
    for (Element* layer : Canvas::Instance().Layers()) {
        visit(*layer, visitor);
    }
}

Rect visibleRect(const Element& element) {
    return element.ScreenRect().Intersection(element.ClipRect());
}

bool isControl(const SceneObject& object) {
    const Control* control = object.Get<Control>();
    return control && control->IsRunning();
}

InspectedObject inspect(const Element& element) {
    SceneObject& object = element.Object();
    const Control* control = Canvas::ControlOf(object);
    InspectedObject info{.Object = &object,
        .Path = object.Path(),
        .Rect = element.ScreenRect(),
        .VisibleRect = visibleRect(element),
        .IsButton = isControl(object),
        .IsEnabled = !control || control->IsInteractable()};
    // A view with no range has nothing to scroll and does not count. One outer view with a range
    // is enough, however deep the element lies.
    for (const Element* around = element.ParentElement(); around; around = around->ParentElement()) {
        const auto* view = dynamic_cast<const ScrollView*>(around);
        info.IsInScrollView |= view && view->Range() > 0;
    }
    if (const auto* label = dynamic_cast<const Label*>(&element)) {
        info.Text = label->Text();
        info.TextRect = label->TextScreenRect().Intersection(element.ClipRect());
        info.IsTextClipped = label->IsClipped();
    } else if (const auto* picture = dynamic_cast<const Picture*>(&element)) {
        info.LacksSprite = !picture->Sprite;
    }
    return info;
}

// Matches the name from its last part backwards while climbing the parents. For
// "PauseMenu/CloseButton" the object itself must be called CloseButton; then any ancestor called
// PauseMenu will do, and those in between are skipped. Without a slash, rfind gives npos and npos
// + 1 wraps to 0, so the whole name is compared.
bool answersTo(const SceneObject& object, std::string_view name) {
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const size_t slash = name.rfind('/');
        if (step->Name == name.substr(slash + 1)) {
            if (slash == std::string_view::npos) {
                return true;
            }
            name = name.substr(0, slash);
        } else if (step == &object) {
            break;
        }
    }
    return false;
}

// A label or an icon takes no touches itself, so the touch may also land on the control it belongs to.
bool receives(const SceneObject& object, const Element& touched) {
    const Control* control = Canvas::ControlOf(object);
    return touched.Object().IsWithin(object) || (control && control == Canvas::ControlOf(touched.Object()));
}

} // namespace

std::vector<InspectedObject> VisibleObjects() {
    std::vector<InspectedObject> objects;
    visitAll([&objects](const Element& element) {
        if (!element.Object().Name.empty() || isControl(element.Object())) {
            objects.push_back(inspect(element));
        }
    });
    return objects;
}

// An empty name is turned away, or it would match objects that have no name. If no match can be
// touched, the last one visited is returned, so a result may still have an Obstacle.
SceneObject* Find(std::string_view name) {
    std::vector<SceneObject*> matches;
    visitAll([&](const Element& element) {
        if (!name.empty() && answersTo(element.Object(), name)) {
            matches.push_back(&element.Object());
        }
    });
    for (SceneObject* match : matches) {
        const Element* touched = Canvas::Instance().HitTest(TouchPoint(*match));
        if (touched && receives(*match, *touched)) {
            return match;
        }
    }
    return matches.empty() ? nullptr : matches.back();
}

void ScrollIntoView(SceneObject& object) {
    Canvas::Instance().Layout();
    // The object must have an Element; the same holds for TouchPoint and Obstacle. With nested
    // views, the innermost reveals it first.
    const Element& element = *object.Get<Element>();
    for (Element* around = element.ParentElement(); around; around = around->ParentElement()) {
        if (auto* view = dynamic_cast<ScrollView*>(around)) {
            view->Reveal(element);
        }
    }
}

glm::vec2 TouchPoint(SceneObject& object) {
    Canvas::Instance().Layout();
    return visibleRect(*object.Get<Element>()).Center();
}

std::string Obstacle(SceneObject& object) {
    // This call also updates the layout that the rectangles below are read from.
    const glm::vec2 point = TouchPoint(object);
    if (!object.IsActive() || visibleRect(*object.Get<Element>()).IsEmpty()) {
        return "is out of view";
    }
    const Element* touched = Canvas::Instance().HitTest(point);
    // A hit on something the object lies within means that the touch fell through to an ancestor;
    // a hit elsewhere means that it is covered.
    if (!touched || (!receives(object, *touched) && object.IsWithin(touched->Object()))) {
        return "takes no touches";
    }
    if (!receives(object, *touched)) {
        return "is covered by " + touched->Object().Path();
    }
    const Control* control = Canvas::ControlOf(touched->Object());
    return control && !control->IsInteractable() ? "is disabled" : "";
}

} // namespace Engine::Inspector
