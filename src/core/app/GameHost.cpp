/*
 * Forwards the model's requests to the loader, the packaged files, the session in Main and the
 * interface's singletons. The singletons are looked up at each call and not kept, so they need to
 * exist only by the time a request comes. LoadContentFile answers later through its callback,
 * while ReadPackagedFile answers at once.
 */
#include "core/app/GameHost.h"

#include "core/app/Main.h"
#include "core/assets/AsyncLoader.h"
#include "core/util/SafeFile.h"
#include "engine/device/Device.h"
#include "ui/dialogs/results/LootResultsDialog.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ActionMenu.h"
#include "ui/shell/hud/InfoToast.h"
#include "ui/shell/popups/GenericDialog.h"
#include "view/world/TerrainViewManager.h"

namespace Game {

void GameHost::LoadContentFile(const std::string& path, FileLoaded onLoaded) {
    // The callback is moved into the closure because the load can finish after this method has
    // returned.
    AsyncLoader::Instance->QueueAsyncLoadText(
        AsyncLoader::ContentUrl(path), [onLoaded = std::move(onLoaded)](const AsyncLoader::AsyncLoadAsset& asset) {
            // Success is judged by the error text and not by the bytes, so an empty file arrives
            // as an empty string and a failed load as nullopt.
            onLoaded(asset.WWW->Error().empty() ? std::optional(asset.WWW->Bytes()) : std::nullopt);
        });
}

std::optional<std::string> GameHost::ReadPackagedFile(const std::string& path) {
    return SafeFile::Read(Device::AssetPath(path));
}

bool GameHost::IsPreMetaSaveGame() const {
    return main.IsPreMetaSaveGame;
}

bool GameHost::IsNewIsland() const {
    return main.IsNewIsland;
}

void GameHost::EndCampaign() {
    main.EndCampaign();
}

void GameHost::ShowWaitingOnServerIcon() {
    UIManager::Instance->ShowWaitingOnServerIcon();
}

void GameHost::HideWaitingOnServerIcon() {
    UIManager::Instance->HideWaitingOnServerIcon();
}

void GameHost::ShowPopupDialog(const std::string& title, const std::string& content, const std::string& buttonText,
    std::function<void()> onClose) {
    UIManager::Instance->ShowPopupDialog(title, content, buttonText, std::move(onClose));
    UIManager::Instance->GenericDialog->KeepOpenOnBackKey();
}

void GameHost::ShowTutorialReward(const std::vector<Loot>& loot, const std::string& title, const std::string& infoText,
    std::function<void()> onClose) {
    // The window is hidden before goOn runs; the other way round, a window that goOn opened again
    // would be closed at once. onClose must hold a function, as calling an empty one throws.
    UIManager::Instance->ShowLootResultsDialog(loot, /*isPopup=*/true, title, infoText, [goOn = std::move(onClose)] {
        UIManager::Instance->LootResultsDialog->SetActive(false);
        goOn();
    });
}

void GameHost::ShowTutorialArrows() {
    UIManager::Instance->ActionMenu->ShowTutorialArrows();
}

void GameHost::ClearViewsForNewGame() {
    TerrainViewManager::Instance->ClearStateForNewGame();
    UIManager::Instance->InfoToast->Reset();
}

} // namespace Game
