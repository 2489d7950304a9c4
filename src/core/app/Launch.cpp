/*
 * Starts the engine with the given options, then sets where content comes from and is kept,
 * defines the two scenes and loads the first.
 */
#include "core/app/Launch.h"

#include "core/app/Scenes.h"
#include "core/data/FileManifest.h"
#include "engine/device/Application.h"
#include "engine/device/Device.h"
#include "net/link/LinkSettings.h"

namespace Game {

void Launch(const LaunchOptions& options) {
    Application::Start({.DisplayName = "Ostrel",
        .Identifier = "ostrel",
        .DataFolder = options.DataDir,
        .Width = options.Width,
        .Height = options.Height,
        .Headless = options.Headless});

    const std::string store =
        options.ContentUrl.empty() ? "file://" + Device::InstallFolder() + "/store" : options.ContentUrl;
    FileManifest::BucketUrl = store.ends_with('/') ? store : store + "/";
    FileManifest::LocalFilePath = Device::DataFolder();

    const NetLink::LinkSettings link{.ServerHost = options.ServerHost,
        .ReviewHost = options.ReviewHost,
        .IsNetworkReachable = Device::IsNetworkReachable};

    Application::DefineScene(Scenes::BootIndex, Scenes::BuildBoot);
    // The settings are captured by copy, since the scene is built after this function's locals are
    // gone.
    Application::DefineScene(Scenes::GameIndex, [link] { Scenes::BuildGame(link); });
    Application::LoadScene(Scenes::BootIndex);
}

} // namespace Game
