/*
 * Runs the game without a screen, against a server object in the same process. Requests go through
 * the usual command controller, but DirectLine answers them within the call, and takeReplies()
 * then runs whatever work the replies have queued. Moves, landings and returns therefore have to
 * drain that queue before relying on the outcome. Time stands still except in Watch() and Leave(),
 * which push the frozen clock forward.
 */
#include "support/play/ModelHands.h"

#include "core/data/FileManifest.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/SaveFile.h"
#include "core/util/DeviceClock.h"
#include "core/util/EnumUtil.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/RuntimeEnums.h"
#include "core/util/Ticks.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/loot/LootManager.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/research/Upgrades.h"
#include "model/goals/ObjectiveManager.h"
#include "model/goals/StatTracker.h"
#include "model/world/CampaignMapInfo.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "net/commands/PlayerSessionData.h"
#include "net/link/Receipt.h"
#include "server/GameServer.h"
#include "support/Paths.h"

#include <fmt/core.h>

namespace Play {
namespace {

// Has the server answer each request on the spot.
class DirectLine : public NetLink::IAsyncSocketClient {
public:
    void Start(NetLink::VoidResult) override {}
    // The handler runs before this returns, so requests are answered strictly in the order they
    // are made.
    void SendMessage(NetLink::Bytes message, NetLink::DataReceievedHandler onReply) override {
        // As a transport does, it takes off the receipt: every reply answers the request just made.
        NetLink::Bytes answer = server.Answer(std::move(message), caller);
        NetLink::Receipt::TakeFrom(answer);
        NetLink::BinaryClientPayload reply(std::move(answer));
        onReply(reply);
    }
    void Disconnect() override {}
    NetLink::TransportActivity Activity() const override { return NetLink::TransportActivity::Idle; }

private:
    Server::GameServer server{":memory:", /*allowCheats=*/false};
    // One connection that never drops, so no request is a resent one.
    Server::Caller caller{.HasAsked = true};
};

CommandController& commands() {
    return CommandController::Instance();
}

// Loops until the queue is empty, because a task may queue another one.
void takeReplies() {
    while (commands().HasQueuedTasks())
        commands().ProcessTaskQueueOnMainThread();
}

// The constant result lets this end an && chain, so that loot is asked for only when the move
// before it has succeeded.
bool claimLoot(int pool) {
    commands().GetLoot(pool, [](const std::vector<Loot>&) {});
    return true;
}

} // namespace

ModelHands::ModelHands(int64_t startTicks) : host(Paths::Build("content")) {
    Log::SetInfoEnabled(false);
    // The clock has to stand at the chosen start before anything reads it, and the server
    // connection has to be set before landOnIsland() makes the first request.
    DeviceClock::Freeze(startTicks);
    FileManifest::LocalFilePath = Paths::Build("content");
    PlainHost::LoadDatabases();
    const auto refused = [] { throw std::runtime_error("the server did not understand the game"); };
    commands().SetNetClient(std::make_shared<DirectLine>(), refused, refused);
    landOnIsland(/*isNewCampaign=*/true);
}

void ModelHands::startSession() {
    commands().GetPlayerSessionDataWithUUID("automatic player",
        [](const std::string& json) { Client::Instance().SetPlayerSessionData(PlayerSessionData::Parse(json)); });
    takeReplies();
}

// Used for the first island and for every flight. Only a new campaign resets the upgrades and the
// loot of the whole game; the other steps prepare the single island.
void ModelHands::landOnIsland(bool isNewCampaign) {
    Client& client = Client::Instance();
    host.NewIsland = true;
    startSession();
    if (isNewCampaign) {
        client.Upgrades.StartNewCampaign();
        LootManager::Instance().StartNewGame();
    }
    commands().GetCampaignIslandInfo([&client](const std::string& json) {
        client.ClearRuntimeState();
        client.StartNewMap(Json::Read<CampaignMapInfo>(json));
    });
    // The map is started inside the reply, so the queue must be drained before the goal tiles can
    // be marked on it.
    takeReplies();
    TerrainManager::Instance().MarkGoalTiles();

    client.Inventory.StartNewIsland();
    LootManager::Instance().StartNewIsland();
    client.SyncPlayerSessionData();
    EventManager::Instance().Raise(GameStartingEvent{});
    EventManager::Instance().Raise(GameStartedEvent{});
    ObjectiveManager::Instance().StartNewIsland();
    OstrelProgressionManager::Instance().StartNewIsland();
    TerrainManager::Instance().StartMap();
    ObjectiveManager::Instance().StartMap();
    commands().StartCampaignIsland();
    host.NewIsland = false;
    // No time passes, but this gives the game its first update and takes the replies still
    // waiting.
    Watch(0);
}

void ModelHands::Make(const Move& move) {
    if (!tryMake(move))
        throw std::runtime_error(
            fmt::format("the model refused: {} {}", EnumUtil<Move::Kinds>::Name(move.Kind), move.Id));
    takeReplies();
}

// Returns false when the game refuses a move. Gather, Build, Upgrade, Scout, Explore, Attack,
// Pacify and Assist need a tile, as they dereference it unchecked; Research, Fly and Wait do not.
bool ModelHands::tryMake(const Move& move) {
    EntityManager& entities = EntityManager::Instance();
    // Looked up before the move, since a beaten or pacified enemy may be gone from the tile by the
    // time its loot pool is needed.
    const auto enemy = move.Tile && move.Tile->InUse() ? move.Tile->Structure->EnemyDefinition : nullptr;
    int64_t enemyLosses = 0, ownLosses = 0;
    switch (move.Kind) {
        using enum Move::Kinds;
    // The result of each tap is ignored, so gathering never counts as refused, even on a tile with
    // nothing to give.
    case Gather:
        for (int tap = 0; tap < Move::TapsInGathering; ++tap)
            move.Tile->TryGetTerrainLoot();
        return true;
    case Build:
        return entities.TryAttachStructureToTerrain(
            *move.Tile, StructureDatabase::Instance().GetDefinitionById(move.Id));
    case Upgrade: return entities.TryUpgradeStructureOnTerrain(*move.Tile);
    // Starting research reports nothing back here, so it counts as done.
    case Research:
        Client::Instance().Upgrades.StartResearching(UpgradeDatabase::Instance().GetDefinitionById(move.Id));
        return true;
    case Scout: return TerrainManager::Instance().TryScoutingTerrain(*move.Tile);
    case Explore: return entities.TryExploreRuins(move.Tile->Id) && claimLoot(RuntimeEnums::GetEnum("Ruins"));
    case Attack:
        return entities.TryAttackTerrain(move.Tile->Id, enemyLosses, ownLosses) &&
               claimLoot(enemy->LootPoolRuntimeEnum);
    case Pacify: return entities.TryPacifyTerrain(move.Tile->Id) && claimLoot(enemy->LootPoolRuntimeEnum);
    case Assist: return entities.TryAssistTerrain(move.Tile->Id);
    case Fly:
        commands().AdvanceToNextIsland([] {});
        landOnIsland(/*isNewCampaign=*/false);
        return true;
    case Wait: break;
    }
    return true;
}

// The whole span is handled by a single update: Watch(10) moves the clock ten seconds and then
// updates once, not ten times.
void ModelHands::Watch(int64_t seconds) {
    DeviceClock::Advance(seconds * TicksPerSecond);
    Client::Instance().Update();
    takeReplies();
}

// The save is captured before the clock moves, so it holds the game as it was on leaving. The
// session is opened before the restore, and the start events come after it, when the island is in
// place again. Nothing here starts a new island or map, because the saved one goes on.
void ModelHands::Leave(int64_t seconds) {
    const GameState save = SaveFile::Capture();
    DeviceClock::Advance(seconds * TicksPerSecond);
    startSession();
    SaveFile::Restore(save);
    TerrainManager::Instance().MarkGoalTiles();
    Client::Instance().SyncPlayerSessionData();
    EventManager::Instance().Raise(GameStartingEvent{});
    EventManager::Instance().Raise(GameStartedEvent{});
    Watch(0);
}

} // namespace Play
