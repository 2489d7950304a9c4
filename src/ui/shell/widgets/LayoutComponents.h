#pragma once

#include "core/services/GameNamespace.h"
#include "engine/canvas/Element.h"

// Components that change where an element lies or takes touches. Add one with Node::With.
namespace Game {

// Takes its element out of the parent's flow and lays it over the parent, whatever the element's own scale.
class FitToParent : public Component {
public:
    // Added to the parent's size.
    glm::vec2 ExtendSize;

    explicit FitToParent(glm::vec2 extendSize = {}) : ExtendSize(extendSize) {}

private:
    void OnEnable() override { fit(); }
    void OnFrame() override { fit(); }
    void fit();
};

// Lets only touches inside one of its shapes reach the element. Without shapes, all do.
class RaycastShapeFilter : public Component {
public:
    // Whether a point, from the element's top left corner, lies inside.
    using Shape = std::function<bool(glm::vec2)>;

    explicit RaycastShapeFilter(std::vector<Shape> shapes = {})
        : Component(Unstepped{}), colliders(std::move(shapes)) {}

    bool IsRaycastLocationValid(glm::vec2 point) const;

private:
    void OnCreate() override;

    std::vector<Shape> colliders;
};

// Makes an element that draws nothing take touches, to widen a small button.
class ButtonHitArea : public Component {
public:
    ButtonHitArea() : Component(Unstepped{}) {}

private:
    void OnCreate() override { Object().Get<Element>()->BlocksTouches = true; }
};

} // namespace Game
