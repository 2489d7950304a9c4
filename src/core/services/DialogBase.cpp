/*
 * Shows and hides dialogs, through an animator if the object has one and at once if not. Show and
 * Hide store a callback and set a trigger; the state that follows the fade calls OnShown or
 * OnHidden, which runs the callback. WithDialogAnimation builds the animator states that close
 * this loop.
 */
#include "core/services/DialogBase.h"

#include "engine/scene/Animator.h"

namespace Kivo {

using Engine::Animator;

namespace {

constexpr float FadeSeconds = 0.12f;

// By value, because a callback may show or hide the dialog again and so replace itself.
void run(DialogBase::DialogAnimationCallback callback) {
    if (callback) {
        callback();
    }
}

} // namespace

void DialogBase::Show(DialogAnimationCallback onShown) {
    // Stored before anything is started, because without an animator OnShown runs within this
    // call. An empty callback replaces the one from an earlier Show.
    onDialogShown = std::move(onShown);
    SetActive(true);
    if (auto* animator = Object().Get<Animator>()) {
        animator->SetTrigger("Show");
    } else {
        OnShown();
    }
}

void DialogBase::Hide(DialogAnimationCallback onHidden) {
    onDialogHidden = std::move(onHidden);
    // A hidden dialog's animator would keep the trigger and close the dialog the next time it is activated.
    if (auto* animator = Object().Get<Animator>(); animator && IsActive()) {
        animator->SetTrigger("Hide");
    } else {
        OnHidden();
    }
}

void DialogBase::OnShown() {
    run(onDialogShown);
}

void DialogBase::OnHidden() {
    // Deactivated before the callback runs, so that a callback which shows the dialog again is not
    // undone.
    SetActive(false);
    run(onDialogHidden);
}

void DialogBase::SetCloseButtonVisible(bool isVisible) {
    if (CloseButton) {
        CloseButton->SetActive(isVisible);
    }
    // The edge is visible exactly when the button is not.
    if (TopRightFrameEdge) {
        TopRightFrameEdge->SetActive(!isVisible);
    }
}

void DialogShowFinishedBehavior::OnStateEnter(Animator& animator) {
    if (auto* dialog = animator.Object().Get<DialogBase>()) {
        dialog->OnShown();
    }
}

void DialogHideFinishedBehavior::OnStateEnter(Animator& animator) {
    if (auto* dialog = animator.Object().Get<DialogBase>()) {
        dialog->OnHidden();
    } else {
        animator.SetActive(false);
    }
}

Engine::Node WithDialogAnimation(Engine::Node window) {
    // The states below keep references to this element and to the animator, so neither may be
    // destroyed while the states can still run.
    Engine::Element& element = window.Get();
    Animator& animator = window.Object().Add<Animator>();
    const auto fadeIn = [&element](float progress) { element.Opacity = progress; };
    const auto fadeOut = [&element](float progress) { element.Opacity = 1 - progress; };
    animator.DefaultState = "Idle";
    // Brings back full opacity, which a fade out has lowered.
    animator.AddState({.Name = "Idle", .OnEnter = [&element] { element.Opacity = 1; }})
        .AddState({.Name = "Showing", .Trigger = "Show", .Seconds = FadeSeconds, .Pose = fadeIn, .Next = "Shown"})
        .AddState({.Name = "Shown", .OnEnter = [&animator] { DialogShowFinishedBehavior::OnStateEnter(animator); }})
        .AddState({.Name = "Hiding", .Trigger = "Hide", .Seconds = FadeSeconds, .Pose = fadeOut, .Next = "Hidden"})
        .AddState({.Name = "Hidden", .OnEnter = [&animator] { DialogHideFinishedBehavior::OnStateEnter(animator); }});
    return window;
}

} // namespace Kivo
