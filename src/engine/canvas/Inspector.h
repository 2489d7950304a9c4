#pragma once

#include "engine/render/Rect.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

// One object on the canvas as tools and tests see it. Rectangles are in screen pixels.
struct InspectedObject {
    SceneObject* Object = nullptr;
    std::string Path;
    // Of a label, markup included.
    std::string Text;
    Engine::Rect Rect;
    // What the scroll views around it and the screen's edges leave of Rect.
    Engine::Rect VisibleRect;
    // The part of VisibleRect that a label's text takes up.
    Engine::Rect TextRect;
    // It is a button, a toggle or a slider.
    bool IsButton = false;
    // False for a control that is not interactable and for what lies inside one.
    bool IsEnabled = true;
    bool IsInScrollView = false;
    bool IsTextClipped = false;
    bool LacksSprite = false;
};

// Looks at the canvas from outside. Every function brings the layout up to date first.
namespace Inspector {

// Every active object that has a name or is a control, back to front. Rows scrolled out of view count.
std::vector<InspectedObject> VisibleObjects();

// The visible object of that name. Ancestors' names may stand before it, as in "PauseMenu/CloseButton", and need not
// be complete. Of several, the first that is not covered wins. Null when there is none.
SceneObject* Find(std::string_view name);

void ScrollIntoView(SceneObject& object);
// The middle of what shows of it.
glm::vec2 TouchPoint(SceneObject& object);
// Why a touch there would not work the object, such as "is disabled"; empty when it would.
std::string Obstacle(SceneObject& object);

} // namespace Inspector

} // namespace Engine
