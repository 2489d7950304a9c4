/*
 * Moves the game between the managers, a GameState record and the file on disk. Going out, Capture
 * raises an event whose listeners fill in the record, and Write turns it into JSON. Coming back,
 * Parse gives a record of the current version, and Restore hands it out through two events.
 * Managers must be listening before either event is raised, or their parts are left out.
 */
#include "core/state/SaveFile.h"

#include "core/data/DownloadQueue.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Json.h"
#include "core/util/SafeFile.h"
#include "model/economy/StoredState.h"

#include <boost/mp11/algorithm.hpp>
#include <fcntl.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace Model {
namespace {

// The member names must match those in GameState, because both are read from the same JSON.
struct Owner {
    int32_t PlayerId = 0;
    std::string DeviceId;
    BOOST_DESCRIBE_CLASS(Owner, (), (PlayerId, DeviceId), (), ())
};

} // namespace

SaveFile::SaveFile(const std::string& dataFolder, bool isLegacy)
    : path(dataFolder + (isLegacy ? "/ss/data.json" : "/ss/data.qmd")),
      temporaryPath(dataFolder + (isLegacy ? "/ss/data_temp.json" : "/ss/data_temp.qmd")) {}

bool SaveFile::DetectLegacy(const std::string& dataFolder) {
    const SaveFile legacy(dataFolder, true);
    // Only both files together show that the legacy save was replaced. A legacy save alone is kept
    // and gives true; no save at all gives false.
    if (legacy.Exists() && SaveFile(dataFolder, false).Exists()) {
        SafeFile::Remove(legacy.path);
        SafeFile::Remove(legacy.temporaryPath);
        return false;
    }
    return legacy.Exists();
}

GameState SaveFile::Capture() {
    const Client& client = Client::Instance();
    GameState gameState{.GameVersion = client.CurrentVersion};
    if (client.HasPlayerSessionData())
        gameState.PlayerId = client.GetPlayerId();
    gameState.DeviceId = client.DeviceId;
    // The event refers to this local record, and listeners write their parts straight into it.
    // Raise is synchronous, so the record is filled when it returns.
    EventManager::Instance().Raise(GameStateSaveEvent{.GameState = gameState});
    return gameState;
}

void SaveFile::Restore(const GameState& gameState) {
    const StoredState::DropTally tally;
    Client::LogWithSW("loadGameState start");
    EventManager::Instance().Raise(GameStateLoadEvent{.GameState = gameState});
    // Raised only after the load event has gone round, so a handler here can use what other
    // managers have restored, whatever order they registered in.
    EventManager::Instance().Raise(GameStatePostLoadEvent{.GameState = gameState});
    Client::LogWithSW("loadGameState end");
}

GameState SaveFile::WithoutIsland(GameState gameState) {
    // The record was taken by value, so the caller's copy keeps its island.
    for (std::string GameState::*part : {&GameState::Terrain, &GameState::TerrainInfo, &GameState::EntityManager})
        (gameState.*part).clear();
    return gameState;
}

GameState SaveFile::Parse(std::string_view bytes) {
    auto gameState = Json::Read<GameState>(bytes);
    // A record of Version_PrivateBeta3 or older comes out empty, its owner included. ParseOwner
    // skips this step and so still tells whose island such a file holds.
    gameState.UpgradeVersionIfNeeded();
    return gameState;
}

GameState SaveFile::ParseOwner(std::string_view bytes) {
    const auto owner = Json::Read<Owner>(bytes);
    return {.PlayerId = owner.PlayerId, .DeviceId = owner.DeviceId};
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
    // Parts of 700,000 bytes reserve 1,401,024: double for the escapes, and the rest for member
    // names, numbers and layout.
    out.Reserve(2 * partBytes + 1024);
    Json::WriteValue(out, gameState);
    SafeFile::Write(path, out.Finish(), temporaryPath);
}

std::string SaveFile::DescribeFailure(const std::exception& failure) const {
    // Only a system_error carries an error code from which a cause can be told; other failures get
    // the general text.
    const auto* writeFailure = dynamic_cast<const std::system_error*>(&failure);
    if (!writeFailure)
        return Localize("Error - Save Failed");
    const DownloadFailure cause = DownloadFailure::OfWrite(*writeFailure, path, temporaryPath);
    switch (cause.Cause) {
    case DownloadFailure::Causes::OutOfSpace: return Localize("Error - Save Out Of Space");
    case DownloadFailure::Causes::InTheWay: return Localize("Error - Save Blocked", cause.Path);
    case DownloadFailure::Causes::CannotWrite: return Localize("Error - Save Write Error", cause.Path, cause.Reason);
    case DownloadFailure::Causes::Download: break;
    }
    return Localize("Error - Save Failed");
}

std::string SaveFile::MoveAside(std::string_view reason) const {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.{}-{}", path, reason, number);
        // Checking for the name first would leave a moment in which another file could take it.
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
            return name;
        // Only a taken name leads to the next number: if "unreadable-1" exists, the next round
        // tries "unreadable-2". Another error, such as a missing save, would come back for every
        // number, so it must end the loop.
        if (errno != EEXIST)
            throw std::system_error(errno, std::generic_category(), "cannot move " + path + " aside");
    }
}

} // namespace Model
