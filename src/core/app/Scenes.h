#pragma once

#include "core/services/GameNamespace.h"
#include "engine/scene/Component.h"

namespace NetLink {
struct LinkSettings;
}

namespace Game {

// Sets the loading screen going on the boot scene's first frame.
class GameLoader : public Component {
protected:
    void OnStart() override;
};

// For a scene that tries something out by itself, at full speed.
class TestSceneScript : public Component {
protected:
    void OnStart() override;
};

// What stands in the game's two scenes.
namespace Scenes {

inline constexpr int BootIndex = 0;
inline constexpr int GameIndex = 1;

// The loading screen and the services, all of which stay for the life of the program.
void BuildBoot();
// The island, the windows and Main.
void BuildGame(const NetLink::LinkSettings& linkSettings);

} // namespace Scenes

} // namespace Game
