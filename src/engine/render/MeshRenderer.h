#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>
#include <memory>

namespace Engine {

class Mesh;

// Shows a mesh, or a run of its triangles, with a material.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Engine::Mesh> Mesh;
    std::shared_ptr<Engine::Material> Material;
    size_t FirstTriangle = 0;
    size_t TriangleCount = SIZE_MAX;

protected:
    Engine::Material* CurrentMaterial() override;
    Bounds WorldBounds() override;
    void Draw(Shader& shader, const Camera& camera) override;
    void AddStillState(std::vector<uint64_t>& state) override;
};

} // namespace Engine
