#include "ui/shell/hud/InfoToast.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "model/economy/research/UpgradeDefinition.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/tutorial/TutorialMessage.h"

namespace Game {
namespace {

constexpr float FootRoom = 215;

// Research often ends just as the guide has something new to say.
float liftOverTutorial() {
    return std::max(UIManager::Instance->TutorialMessage->Reach() + Theme::Gap - FootRoom, 0.0f);
}

} // namespace

Node InfoToast::layout() {
    Node banner = Row(Theme::Icon("Art/UI/Sparkles.png", 52),
        Column(Theme::LightText(BIND(Title)).Tint(Palette::Gold), Theme::LightText(BIND(Content)).FontSize(28)))
                      .Gap(Theme::Gap)
                      .Padding({16, 10, 24, 10})
                      .Margin({20, 0, 20, FootRoom})
                      .Anchor(Align::Center, Align::End)
                      .Background(Theme::Surfaces::Plate);
    const auto appear = [&element = banner.Get()](float share) {
        element.Opacity = share;
        element.Offset.y = 24 * (1 - Ease::Out(share)) - liftOverTutorial();
    };

    Node toast = Stack(std::move(banner)).IgnoresTouches();
    animator = &toast.Object().Add<Animator>();
    animator->AddState({.Name = "In", .Trigger = "Show", .Seconds = 0.2f, .Pose = appear, .Next = "Hold"})
        .AddState({.Name = "Hold", .Seconds = 1.6f, .Pose = [appear](float) { appear(1); }, .Next = "Out"})
        .AddState({.Name = "Out", .Seconds = 0.2f, .Pose = [appear](float gone) { appear(1 - gone); }, .Next = "End"})
        .AddState({.Name = "End", .OnEnter = [this] { Hide(); }});
    return toast;
}

void InfoToast::OnCreate() {
    ListenAlways(&InfoToast::onGameCreated);
    ListenAlways(&InfoToast::onLoadGameState);
    ListenAlways(&InfoToast::onResearchCompleted);
    ListenAlways(&InfoToast::onResearchUnlocked);
    ListenAlways(&InfoToast::onStructureUnlocked);
    Hide();
}

void InfoToast::AddToast(const std::string& title, const std::string& content) {
    if (ignoreToasts)
        return;
    if (IsActiveSelf())
        toasts.emplace_back(title, content);
    else
        show(title, content);
}

void InfoToast::show(const std::string& title, const std::string& content) {
    SetActive(true);
    Title->SetText(title);
    Content->SetText(content);
    animator->SetTrigger("Show");
}

void InfoToast::Hide() {
    if (toasts.empty())
        return SetActive(false);
    const auto [title, content] = std::move(toasts.front());
    toasts.pop_front();
    show(title, content);
}

void InfoToast::Reset() {
    toasts.clear();
    Hide();
}

void InfoToast::onResearchCompleted(const ResearchCompletedEvent& e) {
    AddToast(Localize("Toast ResearchComplete"), e.Definition->LocalizedName());
}

void InfoToast::onResearchUnlocked(const ResearchUnlockedEvent& e) {
    AddToast(Localize("Toast ResearchUnlocked"), e.Definition->LocalizedName());
}

void InfoToast::onStructureUnlocked(const StructureUnlockedEvent& e) {
    AddToast(Localize("Toast StructureUnlocked"), e.Definition->LocalizedName());
}

} // namespace Game
