/*
 * Queues short announcements and plays them one at a time in a banner above the foot of the map.
 * Events end in add, which queues a toast and calls Follow; Follow starts the next one through
 * show if the map is free, and the animator's last state calls Hide, which calls Follow again. A
 * toast sits either in the queue or in playing. One that gets covered goes back to the front and
 * later plays from its beginning.
 */
#include "ui/shell/hud/InfoToast.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameTime.h"
#include "model/economy/research/UpgradeDefinition.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

constexpr float FootRoom = 215;
// The banner rises this far as it appears.
constexpr float Slide = 24;
// News that could not be shown for this long is no longer news.
constexpr int64_t StaleAfterTicks = 30 * TicksPerSecond;

} // namespace

Node InfoToast::layout() {
    Node banner = Row(Theme::Icon("Art/UI/Sparkles.png", 52),
        Column(Theme::LightText(BIND(Title)).Tint(Palette::Gold), Theme::LightText(BIND(Content)).FontSize(28)))
                      .Gap(Theme::Gap)
                      .Padding({16, 10, 24, 10})
                      .Margin({20, 0, 20, FootRoom})
                      .Anchor(Align::Center, Align::End)
                      .Background(Theme::Surfaces::Plate);
    Banner = &banner.Get();
    // A share of 0 is transparent and 24 units too low, 1 is opaque and in place. The states below
    // keep their own copies of this function, as they run long after layout() has returned.
    const auto appear = [&element = banner.Get()](float share) {
        element.Opacity = share;
        element.Offset.y = Slide * (1 - Ease::Out(share));
    };

    Node toast = Stack(std::move(banner)).IgnoresTouches();
    animator = &toast.Object().Add<Animator>();
    // One toast takes 0.2 + 1.6 + 0.2 = 2 seconds. Out plays the same pose backwards.
    animator->AddState({.Name = "In", .Trigger = "Show", .Seconds = 0.2f, .Pose = appear, .Next = "Hold"})
        .AddState({.Name = "Hold", .Seconds = 1.6f, .Pose = [appear](float) { appear(1); }, .Next = "Out"})
        .AddState({.Name = "Out", .Seconds = 0.2f, .Pose = [appear](float gone) { appear(1 - gone); }, .Next = "End"})
        .AddState({.Name = "End", .OnEnter = [this] { Hide(); }});
    return toast;
}

// The banner rises over whatever stands at the foot of the map, the action bar and its arrows, the deploy bar or the
// guide's words, and must then still clear what hangs from its head: the resource bar, the side buttons and the
// guide's checklist.
InfoToast::Clearance InfoToast::clearance() const {
    // Brings the panels and the banner up to date before their sizes are read.
    Canvas::Instance().Layout();
    const float scale = Canvas::Scale();
    const float screenHeight = Screen::Size().y;
    float foot = screenHeight;
    float head = 0;
    for (const Rect& panel : UIManager::Instance->MapPanels()) {
        // Since y grows downwards, foot ends as the highest top edge in the lower half and head as
        // the lowest bottom edge in the upper half.
        if (panel.Center().y > screenHeight / 2)
            foot = std::min(foot, panel.Y);
        else
            head = std::max(head, panel.Bottom());
    }
    const float gap = Theme::Gap * scale;
    // The panels are measured in screen pixels and the constants in canvas units, hence the scale.
    // The slide is taken off because the banner starts that much lower.
    const float lowest = screenHeight - (FootRoom - Slide) * scale;
    // On a screen 1000 high at scale 1, lowest is 809. With a gap of 10 and a panel starting at
    // 790, the lift is 809 + 10 - 790 = 29; a panel starting at 850 needs none.
    const float lift = std::max(lowest + gap - foot, 0.0f);
    // In the same example a banner 80 high has its top at 1000 - 295 - 29 = 676, so there is room
    // if head is at most 666.
    const float top = screenHeight - (FootRoom + Banner->Size().y) * scale - lift;
    return {.Lift = lift / scale, .HasRoom = top - gap >= head};
}

void InfoToast::OnCreate() {
    ListenAlways(&InfoToast::onGameCreated);
    ListenAlways(&InfoToast::onLoadGameState);
    ListenAlways(&InfoToast::onResearchCompleted);
    ListenAlways(&InfoToast::onResearchUnlocked);
    ListenAlways(&InfoToast::onStructureUnlocked);
    // The toast spends most of its time hidden, which is why the events above are listened to
    // always.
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
        // Suppose unlock A is already playing and B is queued when their completion C arrives in
        // the same frame. A goes back to the front, C is put before it, and the queue becomes C,
        // A, B.
        if (playing && broughtAbout(*playing)) {
            toasts.push_front(*std::exchange(playing, std::nullopt));
            SetActive(false);
        }
        // Searched only now, so that a toast just put back is found too. With no match this is the
        // end of the queue.
        at = std::ranges::find_if(toasts, broughtAbout);
    }
    toasts.insert(at, std::move(toast));
    Follow();
}

void InfoToast::Follow() {
    // With nothing to show, the layout pass in clearance() is spared.
    if (!UIManager::Instance || (!playing && toasts.empty()))
        return;
    const Clearance room = clearance();
    const bool isCovered = UIManager::Instance->IsWindowOpen() || !room.HasRoom;
    if (playing && isCovered) {
        toasts.push_front(*std::exchange(playing, std::nullopt));
        SetActive(false);
    }
    if (isCovered)
        return;
    if (playing) {
        // It never sinks while it plays, so that it does not bob with an arrow under it.
        lift = std::max(lift, room.Lift);
        Object().Get<Element>()->Offset.y = -lift;
        return;
    }
    const int64_t now = Client::Instance().CurrentTicks;
    // Toasts put back keep their first time stamp, so they too can go stale while they wait. One
    // exactly 30 seconds old is still shown.
    std::erase_if(toasts, [now](const Toast& toast) { return now - toast.QueuedAtTicks > StaleAfterTicks; });
    if (toasts.empty())
        return;
    Toast next = std::move(toasts.front());
    toasts.pop_front();
    show(std::move(next));
}

void InfoToast::show(Toast toast) {
    // Each toast starts from a fresh lift, so the banner can come down again between two of them.
    lift = clearance().Lift;
    Object().Get<Element>()->Offset.y = -lift;
    SetActive(true);
    Title->SetText(toast.Title);
    Content->SetText(toast.Content);
    animator->SetTrigger("Show");
    playing = std::move(toast);
}

void InfoToast::Hide() {
    // This must be cleared before Follow, which would otherwise only move the finished toast
    // instead of starting the next.
    playing.reset();
    SetActive(false);
    Follow();
}

void InfoToast::Reset() {
    // The queue is emptied first because Hide calls Follow, which would start the next toast in
    // it.
    toasts.clear();
    Hide();
}

void InfoToast::onResearchCompleted(const ResearchCompletedEvent& e) {
    // The outcome mark is what lets this toast overtake the unlocks of the same frame.
    add({.Title = Localize("Toast ResearchComplete"), .Content = e.Definition->LocalizedName(), .IsOutcome = true});
}

void InfoToast::onResearchUnlocked(const ResearchUnlockedEvent& e) {
    AddToast(Localize("Toast ResearchUnlocked"), e.Definition->LocalizedName());
}

void InfoToast::onStructureUnlocked(const StructureUnlockedEvent& e) {
    AddToast(Localize("Toast StructureUnlocked"), e.Definition->LocalizedName());
}

} // namespace Game
