/*
 * Passes the interactable state on to the object's button and fades every label found beneath it.
 * Both are looked up once and kept.
 */
#include "ui/shell/widgets/JuicyButton.h"

#include "core/services/AudioManager.h"

namespace Game {
namespace {

constexpr float DimmedAlpha = 0.5f;

void playPressSound() {
    if (AudioManager::Instance) {
        AudioManager::Instance->PlayButtonDown();
    }
}

} // namespace

void JuicyButton::SetInteractable(bool interactable) {
    isInteractable = interactable;
    // Repeated here so that the call also works before OnCreate has run.
    cacheObjects();
    parentButton->SetInteractable(interactable);
    for (Label* label : textList) {
        label->Color.A = interactable ? 1 : DimmedAlpha;
    }
}

void JuicyButton::cacheObjects() {
    // The button doubles as the mark that the lookup is done; labels added later are not dimmed.
    if (!parentButton) {
        parentButton = Object().Get<Button>();
        parentButton->OnPointerDown = playPressSound;
        textList = Object().GetAllInChildren<Label>();
    }
}

} // namespace Game
