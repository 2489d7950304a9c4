#pragma once

#include "core/services/GameNamespace.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec3.hpp>

namespace Engine {
class WorldLabel;
class WorldSprite;
} // namespace Engine

namespace Model {
struct ResourceDefinition;
}

namespace Game {

// The "+5" and its icon that rise from a tile when a tap yields loot.
class FloatingResource : public Component {
public:
    WorldLabel* Text = nullptr;
    WorldSprite* Icon = nullptr;
    // How far the pop-up may drift over the ground as it rises.
    glm::vec3 FinalOffsetMin{-4, 0, 7};
    glm::vec3 FinalOffsetMax{4, 0, 12};
    // Seconds to rise, then to rest; the shrinking takes up the end of those.
    float OffsetTime = 0.5f;
    float FloatTime = 0.5f;
    float FadeOutTime = 0.3f;

    static std::unique_ptr<SceneObject> Create();

    // The caller activates the pop-up afterwards.
    void Spawn(glm::vec3 start, const ResourceDefinition& resourceDefinition, int64_t count);

protected:
    void OnFrame() override;

private:
    void pose(float seconds);

    glm::vec3 startPosition{};
    glm::vec3 endPosition{};
    double startTime = 0;
};

} // namespace Game
