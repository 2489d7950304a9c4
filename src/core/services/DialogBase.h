#pragma once

#include "ui/shell/Window.h"
#include "ui/shell/widgets/JuicyButton.h"

namespace Engine {
class Animator;
}

namespace Kivo {

// A window that shows and hides with an animation and tells its owner when each has finished. It uses the triggers
// "Show" and "Hide" of an animator on its own object; without one, both finish at once.
class DialogBase : public Game::Window {
public:
    using DialogAnimationCallback = Engine::Action;

    // Either may be absent.
    Game::JuicyButton* CloseButton = nullptr;
    Engine::SceneObject* TopRightFrameEdge = nullptr;

    void Show(DialogAnimationCallback onShown = {});
    void Hide(DialogAnimationCallback onHidden = {});
    void OnShown();
    void OnHidden();
    // The frame's corner shows in its place.
    void SetCloseButtonVisible(bool isVisible);

private:
    DialogAnimationCallback onDialogShown;
    DialogAnimationCallback onDialogHidden;
};

class DialogWithHeader : public DialogBase {
public:
    Engine::Label* Header = nullptr;
};

// For the states that follow a window's show and hide animations.
struct DialogShowFinishedBehavior {
    static void OnStateEnter(Engine::Animator& animator);
};
struct DialogHideFinishedBehavior {
    // Hides the animator's object even if it is no dialog.
    static void OnStateEnter(Engine::Animator& animator);
};

// Gives a window's layout an animator that fades it in on "Show" and out on "Hide", with both behaviours attached.
Engine::Node WithDialogAnimation(Engine::Node window);

} // namespace Kivo
