/*
 * Shows the settings and passes each change on at once. OnEnable loads the controls from the
 * preferences, the change handlers write new values back while the window is open, and OnDisable
 * saves them. The other buttons lead to further windows through UIManager, except the one that
 * ends the campaign: it asks the server for a total first and then opens a confirmation that
 * belongs to this menu.
 */
#include "ui/shell/menus/PauseMenu.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "core/services/AudioManager.h"
#include "engine/device/Preferences.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/campaign/ConfirmEndCampaignDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

constexpr const char* ApplicationVersion = "1.0";
// Too quiet to hear.
constexpr float QuietestVolume = -50;

Node setting(const char* icon, const char* key, Node control) {
    return Row(Theme::Icon(icon, 40), Theme::Value(Key{key}).Grow(), std::move(control)).Gap(Theme::Gap);
}

// The slider ends at 0, so a player can lower a volume from there but cannot set a value above it.
Node volumeSlider(const Binding& field, std::function<void(float)> onChange) {
    return Theme::SliderBar(QuietestVolume, 0, std::move(onChange)).Width(300).As(field);
}

} // namespace

Node PauseMenu::layout() {
    // Takes the UIManager method to call, so the buttons differ only in caption, name and target.
    // The instance is looked up at the tap, not while the layout is built.
    const auto link = [](const Caption& caption, const char* name, void (UIManager::*show)()) {
        return Theme::SecondaryButton(caption, [show] { (UIManager::Instance->*show)(); })
            .Named(name)
            .AlignX(Align::Stretch);
    };
    Node settings = Theme::Card(setting("Art/UI/Sound.png", "Label Sound",
                                    volumeSlider(BIND(SoundSlider), OnChange(&PauseMenu::OnSoundSliderChanged))),
        setting("Art/UI/Music.png", "Label Music",
            volumeSlider(BIND(MusicSlider), OnChange(&PauseMenu::OnMusicSliderChanged))),
        setting("Art/UI/Nature.png", "Label Nature Sounds",
            volumeSlider(BIND(NatureSoundsSlider), OnChange(&PauseMenu::OnNatureSoundsSliderChanged))),
        Theme::Divider(),
        setting("Art/UI/Bell.png", "Label Notifications",
            Theme::Switch(OnChange(&PauseMenu::OnToggleNotifications)).As(BIND(NotificationToggle))));

    return Stack(
        Theme::Dialog(Key{"Title Settings"}, OnTap(&PauseMenu::OnBackKey), std::move(settings),
            Grid(2, link(Key{"Title Relic Collections"}, "RelicsButton", &UIManager::ShowRelicsMenu),
                link(Key{"Button Help"}, "HelpButton", &UIManager::ShowHelpMenu))
                .Gap(Theme::Gap),
            link("Cheats", "CheatButton", &UIManager::ShowCheatMenu).As(BIND(CheatButton)),
            Theme::DangerButton(Key{"Button End Campaign"}, OnTap(&PauseMenu::OnTapNewGame)).Named("EndCampaignButton"),
            Theme::Note(BIND(VersionText)).Centered()),
        Make<Game::ConfirmEndCampaignDialog>().As(BIND(ConfirmEndCampaignDialog)).Hidden());
}

void PauseMenu::OnEnable() {
    // The button is built with the others but switched off at each opening, so the cheat window
    // cannot be reached from here.
    CheatButton->SetActive(false);
    // A confirmation that was still open when the menu closed would otherwise be there again, with
    // its old total.
    ConfirmEndCampaignDialog->SetActive(false);
    VersionText->SetText(Localize("Format Version Number", ApplicationVersion));
    SoundSlider->SetValue(Preferences::GetFloat(AudioManager::SoundVolumeKey));
    MusicSlider->SetValue(Preferences::GetFloat(AudioManager::MusicVolumeKey));
    NatureSoundsSlider->SetValue(Preferences::GetFloat(AudioManager::NatureVolumeKey));
    // With nothing stored yet, the default of 1 shows notifications as on.
    NotificationToggle->SetOn(Preferences::GetInt(Main::NotificationsEnabledKey, 1) != 0);
}

// The handlers set preferences without saving them, so this one save covers all the changes made
// while the menu was open.
void PauseMenu::OnDisable() {
    Preferences::Save();
}

// Both steps are needed: the preference is what OnEnable reads back into the slider, and the audio
// manager gets the value for the current session. The other two volumes work in the same way.
void PauseMenu::OnSoundSliderChanged(float value) {
    Preferences::SetFloat(AudioManager::SoundVolumeKey, value);
    AudioManager::Instance->SetSoundVolume(value);
}

void PauseMenu::OnMusicSliderChanged(float value) {
    Preferences::SetFloat(AudioManager::MusicVolumeKey, value);
    AudioManager::Instance->SetMusicVolume(value);
}

void PauseMenu::OnNatureSoundsSliderChanged(float value) {
    Preferences::SetFloat(AudioManager::NatureVolumeKey, value);
    AudioManager::Instance->SetNatureVolume(value);
}

void PauseMenu::OnToggleNotifications(bool isEnabled) {
    Preferences::SetInt(Main::NotificationsEnabledKey, isEnabled ? 1 : 0);
}

void PauseMenu::OnTapNewGame() {
    // The confirmation opens only when the answer has come, so it never asks without a total. The
    // callback holds this menu by pointer, so the menu has to outlive the wait.
    CommandController::Instance().GetCampaignVPResultTotal(UIManager::Instance->WaitForServer([this](int32_t total) {
        ConfirmEndCampaignDialog->SetActive(true);
        ConfirmEndCampaignDialog->SetData(total);
    }));
}

} // namespace Game
