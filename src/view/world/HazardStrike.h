#pragma once

#include "core/services/GameNamespace.h"
#include "engine/scene/SceneObject.h"
#include "model/world/WorldTypes.h"

#include <glm/vec3.hpp>

namespace Engine {
class WorldSprite;
}

namespace Game {

// The mark of a hazard where it has just changed a tile: it springs up on the tile, lingers, and rises away.
class HazardStrike : public Component {
public:
    WorldSprite* Icon = nullptr;
    float PopTime = 0.25f;
    float StayTime = 1.5f;
    float FadeOutTime = 0.6f;

    static std::unique_ptr<SceneObject> Create();
    // The picture of each hazard, as "Art/Hazards/Flood.png".
    static std::string IconOf(HazardTypes hazard);

    // The caller activates the mark afterwards.
    void Spawn(glm::vec3 tile, HazardTypes hazard);

protected:
    void OnFrame() override;

private:
    void pose(float seconds);

    glm::vec3 startPosition{};
    double startTime = 0;
};

} // namespace Game
