#pragma once

#include "core/services/GameNamespace.h"
#include "drive/Driver.h"
#include "support/TempFolder.h"
#include "support/game/Wiretap.h"

#include <string_view>

namespace Model {
struct PlayerSessionData;
}

namespace Game {

class TerrainCell;

// The real game and server on a new player's first island, with short cuts for setting a scene.
class Sandbox {
public:
    enum class Tutorial { Skipped, Running };

    TempFolder Folder;
    Drive::Driver Driver;
    Wiretap Wire{Driver.Server()->Host()};

    // Returns with the game in play; with the tutorial skipped, on the bare HUD.
    explicit Sandbox(
        Tutorial tutorial = Tutorial::Skipped, int width = 540, int height = 960, std::string contentUrl = {});

    // Saves and runs the start-up again, which takes the server's record afresh.
    void Restart();
    // Changes what the server holds for the player, such as gems and items, and restarts onto the bare HUD.
    void EditRecord(const std::function<void(PlayerSessionData&)>& edit);
    // Closes whatever is open.
    void ReturnToHud();
    // Moves on to that island of the campaign as the server builds it for a player who arrives there, onto the bare
    // HUD.
    void SailTo(int islandNumber);

    static bool IsShown(std::string_view name);
    // Empty when the label is not showing.
    static std::string TextOf(std::string_view name);

    static int64_t Held(std::string_view resourceId);
    // On the device only, whatever the cap.
    static void Hold(std::string_view resourceId, int64_t amount);
    // Every food and supply, gold, citizens and troops.
    static void HoldPlenty(int64_t amount);
    static void Research(const std::string& upgradeId);

    // The free land of the player's that is nearest to the base.
    static TerrainCell& FreeCell();
    // Both put it on a free cell, at no cost.
    static TerrainCell& Place(std::string_view structureId);
    static TerrainCell& PlaceEnemy(std::string_view enemyId, int64_t power);
    // Replaces the island with an explored square of every terrain, with buildings on every eighth tile.
    static void ShowMixedIsland(int side);

    void Tap(const TerrainCell& cell);

private:
    void waitForPlay();
};

} // namespace Game
