/*
 * Places a mesh by position and scale, without rotation, and reports the state that its drawing
 * depends on.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/ext/matrix_transform.hpp>

#include <bit>

namespace Engine {

Material* MeshRenderer::CurrentMaterial() {
    return Mesh && TriangleCount > 0 && FirstTriangle < Mesh->TriangleCount() ? Material.get() : nullptr;
}

// A negative scale swaps the corners, hence the second min and max: 1 to 3 scaled by -2 gives -2
// and -6, sorted to -6 and -2.
Bounds MeshRenderer::WorldBounds() {
    const glm::vec3 first = Position + Mesh->Bounds().Min * Scale;
    const glm::vec3 second = Position + Mesh->Bounds().Max * Scale;
    return {glm::min(first, second), glm::max(first, second)};
}

void MeshRenderer::Draw(Shader& shader, const Camera&) {
    shader.Set("uModel", glm::scale(glm::translate(glm::mat4(1), Position), Scale));
    Mesh->Draw(FirstTriangle, TriangleCount);
}

void MeshRenderer::AddStillState(std::vector<uint64_t>& state) {
    state.insert(state.end(), {reinterpret_cast<uintptr_t>(this), reinterpret_cast<uintptr_t>(Mesh.get()),
                                  Mesh->Version(), FirstTriangle, TriangleCount});
    // The floats' exact bits are stored, so even the smallest move changes the state.
    for (const glm::vec3& each : {Position, Scale})
        for (int axis = 0; axis < 3; ++axis)
            state.push_back(std::bit_cast<uint32_t>(each[axis]));
}

} // namespace Engine
