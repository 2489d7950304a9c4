/*
 * Turns the moves of a play-through into taps on the running game, with a frozen clock that is
 * advanced by hand. Each move first closes whatever windows the last one left, then taps buttons
 * by their scene names. A run that cannot go on ends in std::runtime_error. Watch and the taps
 * share lastWatched, so the time spent tapping counts towards the wait that follows.
 */
#include "support/play/TapHands.h"

#include "core/app/LoadingScreen.h"
#include "core/app/Main.h"
#include "core/util/DeviceClock.h"
#include "core/util/Log.h"
#include "core/util/Ticks.h"
#include "engine/canvas/Inspector.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "model/world/TerrainEntity.h"
#include "net/link/Logger.h"

#include <algorithm>

namespace Play {
namespace {

using Engine::Inspector::Find;

// Runs while the Driver member is being initialized, so the logs are quiet and the clock stands at
// startTicks before the driver exists. The constructor's body would be too late for this.
Game::LaunchOptions launchAt(const std::string& dataFolder, int64_t startTicks) {
    Log::SetInfoEnabled(false);
    NetLink::Logger::Init("", {.LogToConsole = false});
    DeviceClock::Freeze(startTicks);
    return {.DataDir = dataFolder};
}

} // namespace

TapHands::TapHands(const std::string& dataFolder, int64_t startTicks) : Driver(launchAt(dataFolder, startTicks)) {
    WaitForPlay();
}

void TapHands::WaitForPlay() {
    using Game::Main;
    if (!Driver.RunUntil(
            [] { return Main::Instance && Main::Instance->IsPlaying && !Game::LoadingScreen::Instance->IsActive(); }))
        throw std::runtime_error("the game did not start");
    Driver.Frames(Drive::Driver::FramesPerSecond / 2);
    // Leave and Fly come through here too, so time spent away or loading is not taken off the next
    // Watch.
    lastWatched = DeviceClock::UtcTicks();
}

bool TapHands::CanTap(std::string_view name) {
    Engine::SceneObject* object = Find(name);
    return object && Engine::Inspector::Obstacle(*object).empty();
}

bool TapHands::CloseWindow() {
    if (CanTap("ActionMenu/BuildButton"))
        return false;
    // It would be closed like any other, and the run would go on as if nothing had happened.
    if (Find("GenericDialog"))
        throw std::runtime_error("the game reports a problem");
    for (const char* button : {"OkayButton", "VictoryButton", "CloseButton", "InputBlocker"}) {
        if (CanTap(button)) {
            Driver.Tap(button);
            return true;
        }
    }
    Driver.Back();
    return true;
}

void TapHands::ReturnToMap() {
    constexpr int MostWindows = 12;
    // Twelve windows may close. The thirteenth throws, so a window that keeps coming back cannot
    // hang the run.
    for (int closed = 0; CloseWindow(); ++closed)
        if (closed == MostWindows)
            throw std::runtime_error("there is no way back to the map");
}

void TapHands::Make(const Move& move) {
    ReturnToMap();
    switch (move.Kind) {
        using enum Move::Kinds;
    case Gather:
        for (int tap = 0; tap < Move::TapsInGathering; ++tap)
            Driver.TapTile(move.Tile->X, move.Tile->Y);
        return;
    case Build:
        Driver.Tap("ActionMenu/BuildButton");
        Driver.Tap("BuildMenu/Build: " + move.Id);
        return makeOnTile(move, "DeployMenu/ConfirmButton");
    case Upgrade: return makeOnTile(move, "BuildingInfoDialog/UpgradeButton");
    case Research: Driver.Tap("ActionMenu/UpgradeButton"); return Driver.Tap("UpgradeMenu/Upgrade: " + move.Id);
    case Scout: return makeOnTile(move, "ScoutingDialog/ScoutButton");
    case Explore: return makeOnTile(move, "RuinsDialog/ExploreButton");
    case Attack: return makeOnTile(move, "EnemyInfoDialog/AttackButton");
    case Pacify: return makeOnTile(move, "EnemyInfoDialog/PacifistButton");
    case Assist: return makeOnTile(move, "FriendlyTribeInfoDialog/AssistButton");
    case Fly: makeOnTile(move, "BuildingInfoDialog/LeaveButton"); return WaitForPlay();
    case Wait: return;
    }
}

void TapHands::makeOnTile(const Move& move, std::string_view button) {
    Driver.TapTile(move.Tile->X, move.Tile->Y);
    Driver.Tap(button);
    // This is checked straight after the tap, so for an upgrade move.Id must be the Id of the
    // structure it results in, not of the one it replaces.
    const bool shouldStand = move.Kind == Move::Kinds::Build || move.Kind == Move::Kinds::Upgrade;
    if (shouldStand && (!move.Tile->InUse() || move.Tile->Structure->Definition->Id != move.Id))
        throw std::runtime_error("the taps did not make a " + move.Id);
}

void TapHands::Watch(int64_t seconds) {
    // With 10 seconds asked for and 3 spent on taps, the clock advances by 7. If the taps took 12,
    // it advances by 0, and the 2 seconds over are dropped because the count restarts from now.
    const int64_t remaining = lastWatched + seconds * TicksPerSecond - DeviceClock::UtcTicks();
    Driver.Advance(static_cast<double>(std::max<int64_t>(remaining, 0)) / TicksPerSecond);
    lastWatched = DeviceClock::UtcTicks();
}

void TapHands::Leave(int64_t seconds) {
    Driver.Background();
    Driver.Advance(static_cast<double>(seconds));
    Driver.Foreground();
    WaitForPlay();
}

} // namespace Play
