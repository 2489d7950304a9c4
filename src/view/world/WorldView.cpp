#include "view/world/WorldView.h"

#include "engine/scene/Scene.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldTouchManager.h"

namespace Game::WorldView {

void Create() {
    Scene& scene = Scene::Instance();

    // High and steep, so that perspective stays mild while the camera trails its subject by about four rows.
    auto& camera = scene.Create("Main Camera").Add<Camera>();
    camera.Position = {0, 290, 0};
    camera.Pitch = 79;
    camera.FieldOfView = 38;
    camera.NearClip = 100;
    camera.FarClip = 800;

    // Touches come before the terrain view, so what a tap changes is drawn in the same frame.
    auto& touches = scene.Create("WorldTouchManager").Add<WorldTouchManager>(camera);
    touches.PerspectiveZoomSpeed = 0.06f;
    touches.MinZoomLevel = 18;
    touches.MaxZoomLevel = 80;

    scene.Create("TerrainViewManager").Add<TerrainViewManager>();
}

} // namespace Game::WorldView
