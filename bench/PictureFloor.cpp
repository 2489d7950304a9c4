/*
 * Builds the least scene that shows three textures at once: an orthographic camera and a square on
 * one object, with a shader that adds the three samples for each pixel.
 */
#include "PictureFloor.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace Bench {

using namespace Engine;

Material& ShowFloorSquare() {
    SceneObject& thing = Scene::Instance().Create("Picture");
    auto& camera = thing.Add<Camera>();
    camera.Orthographic = true;
    camera.Position = {0, 0, -10};

    auto& renderer = thing.Add<MeshRenderer>();
    renderer.Mesh = std::make_shared<Mesh>("Square", Mesh::Use::Drawn);
    renderer.Mesh->Set({.Vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
        .UV = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
        .Triangles = {0, 2, 1, 0, 3, 2}});
    renderer.Material = std::make_shared<Material>(R"(
uniform sampler2D uFirst, uSecond, uThird;
void main() { fragColor = texture(uFirst, vUv) + texture(uSecond, vUv) + texture(uThird, vUv); }
)");
    // The renderer shares ownership of the material, so the reference is good while that component
    // keeps it.
    return *renderer.Material;
}

} // namespace Bench
