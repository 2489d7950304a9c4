#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/ext/matrix_transform.hpp>

namespace Engine {

Material* MeshRenderer::CurrentMaterial() {
    return Mesh && TriangleCount > 0 && FirstTriangle < Mesh->TriangleCount() ? Material.get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() {
    const glm::vec3 first = Position + Mesh->Bounds().Min * Scale;
    const glm::vec3 second = Position + Mesh->Bounds().Max * Scale;
    return {glm::min(first, second), glm::max(first, second)};
}

void MeshRenderer::Draw(Shader& shader, const Camera&) {
    shader.Set("uModel", glm::scale(glm::translate(glm::mat4(1), Position), Scale));
    Mesh->Draw(FirstTriangle, TriangleCount);
}

} // namespace Engine
