#pragma once

#include "engine/render/Renderer.h"

#include <memory>

namespace Engine {

class Mesh;

// Shows a mesh with a material.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Engine::Mesh> Mesh;
    std::shared_ptr<Engine::Material> Material;

protected:
    Engine::Material* CurrentMaterial() override;
    Bounds WorldBounds() override;
    void Draw(Shader& shader, const Camera& camera) override;
};

} // namespace Engine
