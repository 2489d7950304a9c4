#pragma once

#include "core/services/GameNamespace.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"

namespace Game {

// Gives the button on its object a sound when pressed, and dims the button's captions while it is switched off.
class JuicyButton : public Component {
public:
    JuicyButton() : Component(Unstepped{}) {}

    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);

protected:
    void OnCreate() override { cacheObjects(); }

private:
    void cacheObjects();

    Button* parentButton = nullptr;
    std::vector<Label*> textList;
    bool isInteractable = true;
};

} // namespace Game
