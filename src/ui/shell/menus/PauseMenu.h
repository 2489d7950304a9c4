#pragma once

#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "ui/shell/Window.h"

namespace Game {

class ConfirmEndCampaignDialog;

// The settings, and the way to the relics, the help and the end of the campaign.
class PauseMenu : public Window {
public:
    // Their values are decibels.
    Slider* SoundSlider = nullptr;
    Slider* MusicSlider = nullptr;
    Slider* NatureSoundsSlider = nullptr;
    Toggle* NotificationToggle = nullptr;
    SceneObject* CheatButton = nullptr;
    Label* VersionText = nullptr;
    Game::ConfirmEndCampaignDialog* ConfirmEndCampaignDialog = nullptr;

    void OnSoundSliderChanged(float value);
    void OnMusicSliderChanged(float value);
    void OnNatureSoundsSliderChanged(float value);
    void OnToggleNotifications(bool isEnabled);
    void OnTapNewGame();

private:
    Node layout() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Game
