#pragma once

#include "model/world/Refusal.h"
#include "ui/shell/theme/Theme.h"

// What the dialogs about a tile have in common.
namespace Game::Encounter {

inline constexpr const char* AttackPowerIcon = "Art/ResourceIcons/attackpower icon.png";

// A portrait with a few words beside it.
Node Introduction(const Art& portrait, Node words);
// One side of a fight: who, and an amount of power.
Node Side(Node who, const Binding& icon, const Binding& power);

// The caption of an action's button: its own, or what stands in the way when that is more than a price.
std::string ButtonCaption(std::string_view key, const Model::Refusal& refusal);

} // namespace Game::Encounter
