/*
 * Starts the game with its server in a temporary folder and gives tests quick ways to set a scene.
 * EditRecord and SailTo change the server's side: they wait for requests to finish, restart the
 * session so that the game loads the new state, and come back to the HUD. The static helpers act
 * straight on the client's singletons, so they need a session in play, and a later restart may
 * replace what they set.
 */
#include "support/game/Sandbox.h"

#include "core/app/LoadingScreen.h"
#include "core/app/Main.h"
#include "core/state/Client.h"
#include "core/util/Log.h"
#include "engine/canvas/Inspector.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/Upgrades.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/goals/TutorialManager.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "net/link/Logger.h"
#include "server/PlayerStore.h"
#include "ui/shell/UIManager.h"
#include "view/world/TerrainViewManager.h"
#include "view/world/camera/WorldCoords.h"

#include <cmath>

namespace Game {

// Folder is declared before Driver, so its path is ready for the data directory and it outlives
// the driver.
Sandbox::Sandbox(Tutorial tutorial, int width, int height, std::string contentUrl)
    : Driver({.DataDir = Folder.Path, .ContentUrl = std::move(contentUrl), .Width = width, .Height = height}) {
    Log::SetInfoEnabled(false);
    NetLink::Logger::Init({}, {.LogToConsole = false});
    waitForPlay();
    if (tutorial == Tutorial::Running)
        return;
    // Skipping reports StoreTutorialEnd as completed, clears the tutorial state of the first
    // start, and restarts so that the session begins with the tutorial behind it.
    CommandController::Instance().LogTutorialCompleted("StoreTutorialEnd");
    TutorialManager::Instance().ClearState();
    Driver.Frames(10);
    Restart();
    ReturnToHud();
}

void Sandbox::waitForPlay() {
    // Main::Instance is tested first because early frames may run before it exists.
    if (!Driver.RunUntil(
            [] { return Main::Instance && Main::Instance->IsPlaying && !LoadingScreen::Instance->IsActive(); }))
        throw std::runtime_error("the game did not start");
    Driver.Frames(10);
}

void Sandbox::Restart() {
    Main::Instance->RestartSession();
    waitForPlay();
}

void Sandbox::EditRecord(const std::function<void(PlayerSessionData&)>& edit) {
    // A request still under way could save the player over the edit, so it has to finish first.
    Driver.RunUntil([] { return !CommandController::Instance().HasRequestInFlight(); });
    Server::PlayerStore store(Folder / "server.db");
    Server::Player player = store.Find(Client::Instance().GetPlayerId()).value();
    edit(player.Record);
    store.Save(player);
    Restart();
    ReturnToHud();
}

void Sandbox::ReturnToHud() {
    // Each return may open one popup that was due.
    constexpr int MostPopups = 6;
    // All six rounds of five frames run even when nothing is open, as nothing here tests for a
    // bare HUD.
    for (int i = 0; i < MostPopups; ++i) {
        UIManager::Instance->ShowActionMenu();
        Driver.Frames(5);
    }
}

void Sandbox::SailTo(int islandNumber) {
    CommandController::Instance().AdvanceToIsland(islandNumber, {});
    Driver.RunUntil([] { return !CommandController::Instance().HasRequestInFlight(); });
    Restart();
    ReturnToHud();
}

bool Sandbox::IsShown(std::string_view name) {
    return Inspector::Find(name) != nullptr;
}

std::string Sandbox::TextOf(std::string_view name) {
    const SceneObject* object = Inspector::Find(name);
    // An object that is found must carry a Label; only a missing one gives the empty text.
    return object ? object->Get<Label>()->Text() : "";
}

int64_t Sandbox::Held(std::string_view resourceId) {
    return Client::Instance().Inventory.GetResourceInfo(resourceId).Value();
}

void Sandbox::Hold(std::string_view resourceId, int64_t amount) {
    Inventory& inventory = Client::Instance().Inventory;
    // Empties the stock first, so the amount is set and not added: with 30 held and 100 asked for,
    // 30 go and 100 come.
    inventory.SubtractResource(resourceId, Held(resourceId));
    inventory.AddResourceLoot(resourceId, amount);
}

void Sandbox::HoldPlenty(int64_t amount) {
    for (const Def<ResourceDefinition>& resource : ResourceDatabase::Instance().GetAllSupplyAndFoodResources())
        Hold(resource->Id, amount);
    for (const char* id : {ResourceIds::Gold, ResourceIds::Citizen, ResourceIds::Swordman})
        Hold(id, amount);
}

void Sandbox::Research(const std::string& upgradeId) {
    Client::Instance().Upgrades.ReceiveUpgrade(upgradeId);
}

TerrainCell& Sandbox::FreeCell() {
    const TerrainEntity& base = *EntityManager::Instance().TryGetOldestOwnedBaseLocation();
    // Rings widen from the base, so the first match is the nearest. The cell is not reserved: a
    // second call gives the same one until something is placed on it.
    for (int ring = 1; ring < MaxMapSide; ++ring) {
        for (TerrainCell* cell : TerrainViewManager::Instance->GetAllTerrainAt(base.X, base.Y, ring, ring)) {
            const TerrainEntity& tile = *cell->TerrainEntity;
            if (!tile.InUse() && tile.DomainId == Domain::Player && tile.TerrainType == TerrainTypes::Grass)
                return *cell;
        }
    }
    throw std::runtime_error("the player has no free grass");
}

TerrainCell& Sandbox::Place(std::string_view structureId) {
    TerrainCell& cell = FreeCell();
    EntityManager::Instance().AttachStructureToTerrain(
        *cell.TerrainEntity, StructureDatabase::Instance().GetDefinitionById(structureId), Domain::Player);
    cell.UpdateVisibleStateArt();
    return cell;
}

TerrainCell& Sandbox::PlaceEnemy(std::string_view enemyId, int64_t power) {
    TerrainCell& cell = FreeCell();
    EntityManager::Instance().AttachEnemyToTerrainWithPower(
        *cell.TerrainEntity, EnemyDatabase::Instance().GetDefinitionById(enemyId), power);
    cell.UpdateVisibleStateArt();
    return cell;
}

void Sandbox::ShowMixedIsland(int side) {
    using enum TerrainTypes;
    constexpr TerrainTypes Heights[] = {Water, Water, Sand, Grass, Grass, FertileGrass, Forest, Forest, Dirt, Mountain};
    TerrainManager& terrain = TerrainManager::Instance();
    TerrainViewManager& view = *TerrainViewManager::Instance;
    // The view goes first, since its cells point at terrain entities.
    view.ClearState();
    EntityManager::Instance().ClearState();
    terrain.ClearState();
    terrain.SetMapSize(side, side);

    const Def<StructureDefinition> house = StructureDatabase::Instance().GetDefinitionById("House1");
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The waves keep height between 0 and 1, and 9.99 in place of 10 keeps the top index
            // at 9. Tile 0,0 gives 0.5 + 0.25 * (0 + 1) = 0.75, so index 7, Forest.
            const double height = 0.5 + 0.25 * (std::sin(x * 0.37) + std::cos(y * 0.29 + x * 0.11));
            TerrainEntity& tile = terrain.CreateTerrainEntity(Heights[static_cast<size_t>(height * 9.99)], x, y, 0);
            tile.SetVisibleState(VisibleStates::Explored);
            // The pattern shifts with each row: x = 0 and 8 in row 0, x = 5 and 13 in row 1. Water
            // tiles are passed over.
            if (tile.TerrainType != Water && (x + 3 * y) % 8 == 0)
                EntityManager::Instance().AttachStructureToTerrain(tile, house, Domain::Player);
        }
    }
    view.InitializeTerrain();
    view.HasDirtyMesh = true;
    view.BuildMesh();
    // This tile exists only when side is at least 17.
    WorldCoords::CenterCameraOnTile(16, 16);
}

void Sandbox::Tap(const TerrainCell& cell) {
    Driver.TapTile(cell.TerrainEntity->X, cell.TerrainEntity->Y);
}

} // namespace Game
