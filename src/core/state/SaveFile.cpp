#include "core/state/SaveFile.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"

#include <fmt/core.h>

#include <filesystem>

namespace Model {

SaveFile::SaveFile(const std::string& dataFolder, bool isLegacy)
    : path(dataFolder + (isLegacy ? "/ss/data.json" : "/ss/data.qmd")),
      temporaryPath(dataFolder + (isLegacy ? "/ss/data_temp.json" : "/ss/data_temp.qmd")) {}

bool SaveFile::DetectLegacy(const std::string& dataFolder) {
    const SaveFile legacy(dataFolder, true);
    if (legacy.Exists() && SaveFile(dataFolder, false).Exists()) {
        SafeFile::Remove(legacy.path);
        SafeFile::Remove(legacy.temporaryPath);
        return false;
    }
    return legacy.Exists();
}

GameState SaveFile::Capture() {
    GameState gameState{.GameVersion = Client::Instance().CurrentVersion};
    EventManager::Instance().Raise(GameStateSaveEvent{.GameState = gameState});
    return gameState;
}

void SaveFile::Restore(const GameState& gameState) {
    Client::LogWithSW("loadGameState start");
    EventManager::Instance().Raise(GameStateLoadEvent{.GameState = gameState});
    EventManager::Instance().Raise(GameStatePostLoadEvent{.GameState = gameState});
    Client::LogWithSW("loadGameState end");
}

GameState SaveFile::Parse(std::string_view bytes) {
    auto gameState = Json::Read<GameState>(bytes);
    gameState.UpgradeVersionIfNeeded();
    return gameState;
}

bool SaveFile::Exists() const {
    return SafeFile::Exists(path);
}

void SaveFile::Write(const GameState& gameState) const {
    SafeFile::Write(path, Json::Write(gameState, Json::Style::Pretty), temporaryPath);
}

std::string SaveFile::MoveAside() const {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.unreadable-{}", path, number);
        if (!SafeFile::Exists(name)) {
            std::filesystem::rename(path, name);
            return name;
        }
    }
}

} // namespace Model
