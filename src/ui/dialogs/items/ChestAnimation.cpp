/*
 * Builds a chest out of three stacked pictures and drives them with an animator. "Open" starts
 * Rattle, which runs on into Burst and then Opened. Entering Opened looks up the tree for an
 * ItemInfoDialog and has it show the loot, 1.3 seconds of animation after the trigger.
 */
#include "ui/dialogs/items/ChestAnimation.h"

#include "engine/scene/Animator.h"
#include "ui/dialogs/items/ItemInfoDialog.h"
#include "ui/shell/theme/Theme.h"

#include <cmath>
#include <numbers>

namespace Game {
namespace {

constexpr float RattleSeconds = 0.6f;
constexpr float Rattles = 5;
constexpr float RattleDegrees = 11;
constexpr float SqueezedScale = 0.86f;
constexpr float BurstSeconds = 0.7f;
constexpr float BurstScale = 1.12f;
constexpr float RayDegrees = 40;

} // namespace

void IdleOpenChestBehavior::OnStateEnter(Animator& animator) {
    if (auto* dialog = animator.Object().GetInParents<ItemInfoDialog>())
        dialog->ShowLootBoxLoot();
}

Node AnimatedChest(const Binding& closedIcon, const Binding& openedIcon, float size) {
    Node raysNode = Theme::Icon("Art/UI/Rays.png", size * 1.8f).Tint(Palette::Gold).Pin(0.5f, 0.5f);
    Node closedNode = Theme::Icon(closedIcon, size);
    Node openedNode = Theme::Icon(openedIcon, size);
    // Taken before the nodes are moved into the stack. The lambdas below keep these references, so
    // the elements must live as long as the animator uses them.
    Element& rays = raysNode.Get();
    Element& closed = closedNode.Get();
    Element& opened = openedNode.Get();

    const auto setOpen = [&rays, &closed, &opened](bool isOpen) {
        closed.SetActive(!isOpen);
        opened.SetActive(isOpen);
        rays.SetActive(isOpen);
    };
    // Five full swings that widen towards 11 degrees. At progress 1 the sine is back at zero, so
    // the chest ends upright at scale 0.86, where burst picks up.
    const auto rattle = [&closed](float progress) {
        closed.Rotation = RattleDegrees * progress * std::sin(2 * std::numbers::pi_v<float> * Rattles * progress);
        closed.Scale = std::lerp(1.0f, SqueezedScale, progress * progress);
    };
    const auto burst = [&rays, &opened](float progress) {
        // The growth is over at half the progress, 0.35 of the 0.7 seconds, while the rays go on
        // spreading and turning.
        opened.Scale = std::lerp(SqueezedScale, BurstScale, Ease::OutBack(std::min(2 * progress, 1.0f)));
        rays.Scale = Ease::Out(progress);
        rays.Rotation = RayDegrees * progress;
    };

    Node chest = Stack(std::move(raysNode), std::move(closedNode), std::move(openedNode));
    Animator& animator = chest.Object().Add<Animator>();
    animator.AddState({.Name = "Idle", .Trigger = "Idle", .Pose = rattle, .OnEnter = [setOpen] { setOpen(false); }})
        .AddState({.Name = "Rattle", .Trigger = "Open", .Seconds = RattleSeconds, .Pose = rattle, .Next = "Burst"})
        .AddState({.Name = "Burst",
            .Seconds = BurstSeconds,
            .Pose = burst,
            .Next = "Opened",
            .OnEnter = [setOpen] { setOpen(true); }})
        .AddState({.Name = "Opened", .OnEnter = [&animator] { IdleOpenChestBehavior::OnStateEnter(animator); }});
    return chest;
}

} // namespace Game
