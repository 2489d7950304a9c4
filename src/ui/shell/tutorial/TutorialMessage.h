#pragma once

#include "ui/shell/GameView.h"

namespace Model {
struct TutorialDefinition;
}

namespace Game {

// The guide's words. Touches go through them to the map, and an open menu makes room for them.
class TutorialMessage : public GameView {
public:
    Label* TutorialText = nullptr;
    SceneObject* TapHint = nullptr;

    // Hides the box if the part has nothing to say, or says it in its reward popup.
    void SetData(const TutorialDefinition& definition);
    // Under a menu it stands at the foot of the screen; otherwise above the action bar and its arrows.
    void SetIsUnderMenu(bool isMenuOpen);

private:
    Node layout() override;
    void place();

    bool isUnderMenu = false;
    bool isPointing = false;
};

} // namespace Game
