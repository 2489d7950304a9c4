#pragma once

namespace Engine {}
namespace Model {}

// The game is where the rules meet the platform, so it names both without qualification.
namespace Game {
using namespace Engine;
using namespace Model;
} // namespace Game
