#include "core/state/SaveFile.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"

#include <boost/mp11/algorithm.hpp>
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
    // The managers' parts are JSON, whose escapes come to less than their length, so one buffer holds the whole save.
    size_t partBytes = 0;
    boost::mp11::mp_for_each<boost::describe::describe_members<GameState, boost::describe::mod_public>>(
        [&](auto member) {
            if constexpr (std::same_as<std::remove_cvref_t<decltype(gameState.*member.pointer)>, std::string>)
                partBytes += (gameState.*member.pointer).size();
        });
    Json::Writer out(Json::Style::Pretty);
    out.Reserve(2 * partBytes + 1024);
    Json::WriteValue(out, gameState);
    SafeFile::Write(path, out.Finish(), temporaryPath);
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
