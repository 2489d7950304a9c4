/*
 * Fills the boot and game scenes with their components and canvas layers. BuildBoot sets up the
 * services and the loading screen, then GameLoader, whose OnStart sets the first load going
 * through them. BuildGame adds Main, the world view and the windows.
 */
#include "core/app/Scenes.h"

#include "core/app/LoadingScreen.h"
#include "core/app/Main.h"
#include "core/assets/AsyncLoader.h"
#include "core/assets/AtlasDatabase.h"
#include "core/services/AdManager.h"
#include "core/services/AudioManager.h"
#include "core/services/PlaceholderVideo.h"
#include "core/services/ShareManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/WorldView.h"

namespace Game {

// While the logo shows, the largest pictures of content that is already here start decoding.
void GameLoader::OnStart() {
    LoadingScreen::Instance->StartInitialLoad();
    // A load finds a prefetched picture by its file, so the address is built from the same
    // PicturePath that AtlasDatabase::QueueAsyncLoad uses.
    for (const char* atlas : AtlasDatabase::Atlases)
        AsyncLoader::Instance->PrefetchTexture(AsyncLoader::ContentUrl(AtlasDatabase::PicturePath(atlas)));
    AsyncLoader::Instance->PrefetchTexture(AsyncLoader::ContentUrl(TerrainViewManager::TerrainSheetPath));
}

void TestSceneScript::OnStart() {
    Application::SetTargetFrameRate(60);
}

void Scenes::BuildBoot() {
    Scene& scene = Scene::Instance();
    scene.Create("AsyncLoader").Add<AsyncLoader>();
    scene.Create("AtlasDatabase").Add<AtlasDatabase>();
    scene.Create("AudioManager").Add<AudioManager>();
    scene.Create("AdManager").Add<AdManager>();
    scene.Create("ShareManager").Add<ShareManager>();
    // A provider that was set before the boot scene is built is kept.
    if (!Services::Current().RewardedVideo)
        Services::Current().RewardedVideo = std::make_unique<PlaceholderVideo>();

    // GameLoader::OnStart reaches the screen through LoadingScreen::Instance, so the screen is
    // made before it.
    Canvas::Instance().AddLayer(Make<LoadingScreen>(), LoadingScreen::LayerOrder);
    scene.Create("GameLoader").Add<GameLoader>();
}

void Scenes::BuildGame(const NetLink::LinkSettings& linkSettings) {
    Scene::Instance().Create("Main").Add<Main>(linkSettings);
    WorldView::Create();
    Canvas::Instance().AddLayer(Make<UIManager>());
}

} // namespace Game
