#pragma once

#include "core/services/GameNamespace.h"
#include "engine/canvas/Node.h"

namespace Engine {
class Animator;
}

namespace Game {

// For the state in which the chest stands open: the item dialog above it shows the loot.
struct IdleOpenChestBehavior {
    static void OnStateEnter(Animator& animator);
};

// A chest with an animator. It rests on the trigger "Idle"; on "Open" it rattles, bursts open and gives up its loot.
// The two bindings are for its pictures.
Node AnimatedChest(const Binding& closedIcon, const Binding& openedIcon, float size);

} // namespace Game
