#include "ui/shell/Window.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"

namespace Game {
namespace {

// The loading screen and a video stand in front of the whole game, and keep the key from it as they do touches.
bool isOnFrontLayer(const SceneObject& window) {
    const std::vector<Element*> layers = Canvas::Instance().Layers();
    return layers.empty() || window.IsWithin(layers.back()->Object());
}

} // namespace

void Window::OnFrame() {
    if (IsBackButtonEnabled && Input::IsBackKeyDown() && isOnFrontLayer(Object())) {
        OnBackKey();
    } else {
        OnUpdate();
    }
}

} // namespace Game
