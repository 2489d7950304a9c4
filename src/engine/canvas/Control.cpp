/*
 * Keeps a control's interactable flag and its element's greyed look in step.
 */
#include "engine/canvas/Control.h"

#include "engine/canvas/Element.h"

namespace Engine {

void Control::SetInteractable(bool isInteractable) {
    interactable = isInteractable;
    Object().Get<Element>()->IsGreyed = !isInteractable;
}

} // namespace Engine
