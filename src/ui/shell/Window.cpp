#include "ui/shell/Window.h"

#include "engine/input/Input.h"

namespace Game {

void Window::OnFrame() {
    if (IsBackButtonEnabled && Input::IsBackKeyDown()) {
        OnBackKey();
    } else {
        OnUpdate();
    }
}

} // namespace Game
