#pragma once

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A sprite in the world that faces the camera and covers every mesh. Scale's x and y size it.
class WorldSprite : public Renderer {
public:
    // Materials of a lower order draw beneath world sprites.
    static constexpr int DrawOrder = 1000;

    Engine::Sprite Sprite;
    Color Tint = Color::White;
    // The height in world units before scaling. At zero, the sprite's pixels per unit decide.
    float Height = 0;
    // Shifts the picture to the camera's right and up, in world units before scaling.
    glm::vec2 Offset{};

protected:
    Material* CurrentMaterial() override;
    Bounds WorldBounds() override;
    void Draw(Shader& shader, const Camera& camera) override;

private:
    glm::vec2 size() const;
};

} // namespace Engine
