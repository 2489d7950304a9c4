#include "ui/shell/hud/InfoToast.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Ticks.h"
#include "engine/scene/FrameTime.h"
#include "model/economy/research/UpgradeDefinition.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/tutorial/TutorialMessage.h"

namespace Game {
namespace {

constexpr float FootRoom = 215;
// News that could not be shown for this long is no longer news.
constexpr int64_t StaleAfterTicks = 30 * TicksPerSecond;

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
    SetActive(false);
}

void InfoToast::add(Toast toast) {
    if (ignoreToasts)
        return;
    toast.Frame = FrameTime::FrameCount;
    toast.QueuedAtTicks = Client::Instance().CurrentTicks;
    auto at = toasts.end();
    if (toast.IsOutcome) {
        // The unlocks of a research are announced while its completion is, and would otherwise come first.
        const auto broughtAbout = [&toast](
                                      const Toast& other) { return other.Frame == toast.Frame && !other.IsOutcome; };
        if (playing && broughtAbout(*playing)) {
            toasts.push_front(*std::exchange(playing, std::nullopt));
            SetActive(false);
        }
        at = std::ranges::find_if(toasts, broughtAbout);
    }
    toasts.insert(at, std::move(toast));
    Follow();
}

void InfoToast::Follow() {
    const bool isCovered = UIManager::Instance && UIManager::Instance->IsWindowOpen();
    if (playing && isCovered) {
        toasts.push_front(*std::exchange(playing, std::nullopt));
        SetActive(false);
    }
    if (playing || isCovered)
        return;
    const int64_t now = Client::Instance().CurrentTicks;
    std::erase_if(toasts, [now](const Toast& toast) { return now - toast.QueuedAtTicks > StaleAfterTicks; });
    if (toasts.empty())
        return;
    Toast next = std::move(toasts.front());
    toasts.pop_front();
    show(std::move(next));
}

void InfoToast::show(Toast toast) {
    SetActive(true);
    Title->SetText(toast.Title);
    Content->SetText(toast.Content);
    animator->SetTrigger("Show");
    playing = std::move(toast);
}

void InfoToast::Hide() {
    playing.reset();
    SetActive(false);
    Follow();
}

void InfoToast::Reset() {
    toasts.clear();
    Hide();
}

void InfoToast::onResearchCompleted(const ResearchCompletedEvent& e) {
    add({.Title = Localize("Toast ResearchComplete"), .Content = e.Definition->LocalizedName(), .IsOutcome = true});
}

void InfoToast::onResearchUnlocked(const ResearchUnlockedEvent& e) {
    AddToast(Localize("Toast ResearchUnlocked"), e.Definition->LocalizedName());
}

void InfoToast::onStructureUnlocked(const StructureUnlockedEvent& e) {
    AddToast(Localize("Toast StructureUnlocked"), e.Definition->LocalizedName());
}

} // namespace Game
