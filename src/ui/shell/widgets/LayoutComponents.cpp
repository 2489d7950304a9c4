/*
 * Adjusts an element's layout to cover its parent, and filters touches by shape. The fit is
 * repeated each frame, so it follows changes in size or scale.
 */
#include "ui/shell/widgets/LayoutComponents.h"

#include <algorithm>

namespace Game {

void FitToParent::fit() {
    Element& element = *Object().Get<Element>();
    const Element* parent = element.ParentElement();
    // A scale of 0 would divide by zero below.
    if (!parent || element.Scale == 0)
        return;
    // Half the extra size goes on each side. For a parent 100 wide and a scale of 0.5, (0 + 200 -
    // 100) / 2 = 50: the element is laid out 200 wide and drawn 100 wide.
    const glm::vec2 overhang = (ExtendSize + parent->Size() / element.Scale - parent->Size()) / 2.0f;
    const Box& current = element.Layout();
    if (current.Floats && current.Margin.Left == -overhang.x && current.Margin.Top == -overhang.y)
        return;

    Box& box = element.EditLayout();
    box.Floats = true;
    box.AlignX = box.AlignY = Align::Stretch;
    box.Margin = {-overhang.x, -overhang.y};
}

void RaycastShapeFilter::OnCreate() {
    Object().Get<Element>()->HitFilter = [this](glm::vec2 point) { return IsRaycastLocationValid(point); };
}

bool RaycastShapeFilter::IsRaycastLocationValid(glm::vec2 point) const {
    return colliders.empty() || std::ranges::any_of(colliders, [&](const Shape& contains) { return contains(point); });
}

} // namespace Game
