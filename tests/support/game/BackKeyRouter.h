#pragma once

#include "engine/scene/Scene.h"
#include "ui/shell/Window.h"

namespace Game {

// Hands the back key to the top window each frame, as the UI manager does, in a scene that has none.
class BackKeyRouter : public Component {
public:
    static void AddToScene() { Scene::Instance().Create("BackKeyRouter").Add<BackKeyRouter>(); }

protected:
    void OnFrame() override { Window::RouteBackKey(); }
};

} // namespace Game
