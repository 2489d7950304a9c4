/*
 * Lays out the guide's message box, fills it for a part and keeps its distance from the foot of
 * the screen. That distance depends on two flags, one set by SetData and one by SetIsUnderMenu, so
 * both end in place().
 */
#include "ui/shell/tutorial/TutorialMessage.h"

#include "engine/scene/Animator.h"
#include "model/goals/TutorialDefinition.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

constexpr float FootRoom = 24;
constexpr float ActionBarRoom = 152;
constexpr float ArrowRoom = 68;

} // namespace

Node TutorialMessage::layout() {
    Node box = Row(Theme::Portrait("Art/UI/Guide.png", 92, Palette::Sea),
        Theme::Body(BIND(TutorialText)).Tint(Palette::Ink).Grow(),
        Theme::Badge(Key{"Label Tap To Continue"}).Pin(0.5f, 1).As(BIND(TapHint)));
    return Theme::PopIn(box.Gap(14).Padding({14, 14, 18, 18}).Background(Theme::Surfaces::Slip))
        .MaxWidth(612)
        .Margin({14, 0, 14, ActionBarRoom})
        .IgnoresTouches();
}

// It can hide the box but never shows it, so the caller must activate the view first. The pop-in
// plays again for each part that stays visible.
void TutorialMessage::SetData(const TutorialDefinition& definition) {
    const std::string text = definition.LocalizedText();
    TutorialText->SetText(text);
    TapHint->SetActive(definition.WaitsForTap());
    isPointing = !definition.Highlights.empty();
    place();
    if (text.empty() || definition.IsReward())
        SetActive(false);
    else
        Object().Get<Animator>()->Play("PopIn");
}

void TutorialMessage::SetIsUnderMenu(bool isMenuOpen) {
    isUnderMenu = isMenuOpen;
    place();
}

// The bottom margin is 24 under a menu, 152 above the action bar, and 152 + 68 = 220 when the part
// has highlights. An open menu overrides the highlights.
void TutorialMessage::place() {
    Object().Get<Element>()->EditLayout().Margin.Bottom =
        isUnderMenu ? FootRoom : ActionBarRoom + (isPointing ? ArrowRoom : 0);
}

} // namespace Game
