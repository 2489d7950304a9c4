/*
 * Sets up a small game model from JSON written here and drives it as a player would, with a
 * scripted server in place of a network. The constructor loads the databases and connects the
 * command controller, after which a test lays out an island, acts on its tiles and lets time pass.
 * Commands that the model sends collect in the server's waiting queue. The Sent methods empty that
 * queue, while Grant and Refuse answer from it, so the order in which a test calls them matters.
 */
#include "support/model/GoalsTest.h"

#include "core/util/DeviceClock.h"
#include "core/util/EnumUtil.h"
#include "core/util/Text.h"
#include "model/economy/loot/LootPayload.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/world/CampaignMapInfo.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/StructureDatabase.h"
#include "net/commands/CommandController.h"

using namespace Model;

namespace {

// A definition is looked up by its BuildingId and level joined together: TownHall at level 1 is
// TownHall1, and the UpgradeTo of the first House names the second record, House2.
constexpr char Structures[] = R"([
  {"BuildingId": "Enemy", "Level": 1},
  {"BuildingId": "RuinsA", "Level": 1},
  {"BuildingId": "TownHall", "Level": 1, "Terrain": "Grass", "DomainRadius": 3, "SightRadius": 3, "Knowledge": 10,
   "IncreaseMaxRes": "Supply,Food,Troop", "IncreaseMaxAmount": "1000000,1000000,1000"},
  {"BuildingId": "House", "Level": 1, "Terrain": "Grass", "UpgradeTo": "House2", "BuildRes1": "Wood", "BuildCost1": 25},
  {"BuildingId": "House", "Level": 2, "Terrain": "Grass", "RequiredUpgrade": "Basics1"},
  {"BuildingId": "Warehouse", "Level": 1, "Terrain": "Grass"},
  {"BuildingId": "Sawmill", "Level": 1, "Terrain": "Grass", "InputRes1": "Wood", "InputPerSec": 1,
   "OutputRes": "Plank", "OutputPerSec": 100},
  {"BuildingId": "Airship", "Level": 1, "Terrain": "Grass"},
  {"BuildingId": "SmallMonument", "Level": 1, "Terrain": "Grass"},
  {"BuildingId": "MediumMonument", "Level": 1, "Terrain": "Grass"},
  {"BuildingId": "LargeMonument", "Level": 1, "Terrain": "Grass"}
])";

constexpr char Enemies[] = R"([
  {"Id": "Wolf", "EnemyType": "Animal", "DomainId": 2, "DomainRadius": 1},
  {"Id": "Raider", "EnemyType": "Troop", "DomainId": 2, "DomainRadius": 1, "PacifyTier": 1},
  {"Id": "Camp", "EnemyType": "Base", "DomainId": 2, "DomainRadius": 2, "PacifyTier": 1},
  {"Id": "FriendlyBase", "EnemyType": "FriendlyBase", "DomainId": 4, "DomainRadius": 2, "EventSpawn": true,
   "MinPower": 1, "MaxPower": 1, "PacifyTier": 1},
  {"Id": "FriendlyConstruction", "EnemyType": "FriendlyConstruction", "DomainId": 4, "DomainRadius": 1,
   "EventSpawn": true, "MinPower": 1, "MaxPower": 1, "PacifyTier": 1},
  {"Id": "FriendlyMonument1", "EnemyType": "FriendlyConstruction", "DomainId": 4, "DomainRadius": 1,
   "EventSpawn": true, "MinPower": 1, "MaxPower": 1}
])";

// Five of these name a RequiredUpgrade that has no record here, so they cannot be unlocked by
// researching something else from this list.
constexpr char Researches[] = R"([
  {"UpgradeId": "Basics", "Level": 1},
  {"UpgradeId": "Scouting", "Level": 1, "Cost": 20},
  {"UpgradeId": "MysteriousObject1", "Level": 1, "Cost": 20, "RequiredUpgrade": "MapObjectiveResearchObject1"},
  {"UpgradeId": "MysteriousObject2", "Level": 1, "Cost": 20, "RequiredUpgrade": "MapObjectiveResearchObject2"},
  {"UpgradeId": "SmallResearch", "Level": 1, "Cost": 20, "RequiredUpgrade": "WinConditionSmallResearch"},
  {"UpgradeId": "MediumResearch", "Level": 1, "Cost": 20, "RequiredUpgrade": "WinConditionMediumResearch"},
  {"UpgradeId": "LargeResearch", "Level": 1, "Cost": 20, "RequiredUpgrade": "WinConditionLargeResearch"}
])";

constexpr char Terrain[] = R"([{"Id": "Grass"}, {"Id": "Water"}])";

// Valid coordinates run from 0 to 15 on both axes, which makes 256 tiles.
constexpr int IslandSide = 16;
// Given to each enemy that PlaceEnemy sets down, so fights do not depend on a random or configured
// power.
constexpr int64_t EnemyPower = 5;

// A config file with one record for each member of an objective enum; {0} is its number plus 1 and {1} its name.
template <class Objective>
std::string recordForEach(std::string_view format) {
    std::vector<std::string> records;
    // Relies on the enum's members being numbered from 0 without gaps up to COUNT. The outer
    // braces are added outside the format, where they cannot be mistaken for placeholders. For i =
    // 0 the island record gets Id 1, so an island's Id is always one more than its objective's
    // number.
    for (int i = 0; i < static_cast<int>(Objective::COUNT); ++i)
        records.push_back(
            "{" + Text::Format(format, i + 1, EnumUtil<Objective>::Name(static_cast<Objective>(i))) + "}");
    return "[" + Text::Join(records, ",") + "]";
}

} // namespace

GoalsTest::GoalsTest() {
    // The files must be in place before the databases load. Factories is an empty list, not left
    // out, so that there is still a file to read.
    host.Files = {{"Structures", Structures}, {"Factories", "[]"}, {"Enemies", Enemies}, {"Upgrades", Researches},
        {"Terrain", Terrain},
        {"IslandMaps", recordForEach<MapObjectiveTypes>(R"("Id": {0}, "Objective": "{1}", "Maps": "1")")},
        {"RelicCollections", recordForEach<CampaignObjectiveTypes>(
                                 R"("Id": "{1}", "Enabled": true, "RelicCount": 1, "RewardVictory": "{1}")")}};
    TestHost::LoadDatabases();

    client.SetPlayerSessionData({.SessionTime = DeviceClock::UtcTicks(), .PlayerId = 1});
    // A server mismatch fails the test through the first callback but does not stop it. The
    // session data is set before this, so the controller starts with a player and a time.
    CommandController::Instance().SetNetClient(
        server, [] { ADD_FAILURE() << "server mismatch"; }, [] {});
    CommandController::Instance().Start();
}

void GoalsTest::NewIsland(int mapId, int islandNumber) {
    // Clears what an earlier island left, so a test can call this more than once.
    client.ClearRuntimeState();
    terrain.SetMapSize(IslandSide, IslandSide);
    for (int y = 0; y < IslandSide; ++y)
        for (int x = 0; x < IslandSide; ++x)
            terrain.CreateTerrainEntity(TerrainTypes::Grass, x, y, 0);
    // The tiles must exist before the town hall can stand on one, and the hall comes before the
    // stock below because its record raises the storage limits.
    entities.AttachStructureToTerrain(
        Tile(2, 2), StructureDatabase::Instance().GetDefinitionById("TownHall1"), Domain::Player);
    terrain.PrepareMap(
        {.IslandNumber = islandNumber, .Id = mapId}, 0, 0, TerrainManager::NoGoal, TerrainManager::NoGoal);

    // The amounts fit the limits in the hall's record: 100,000 against 1,000,000 for goods, and
    // 1000 swordsmen against 1000 for troops.
    for (const char* id : {"Wood", "Food", "Grass", "Stone"})
        inventory.AddResource(id, 100'000);
    inventory.AddResource("Swordman", 1000);
    client.Update();
}

void GoalsTest::PlaceEnemy(const std::string& id, int x, int y) {
    entities.AttachEnemyToTerrainWithPower(Tile(x, y), EnemyDatabase::Instance().GetDefinitionById(id), EnemyPower);
}

void GoalsTest::PlaceAlly(const std::string& id, int x, int y) {
    entities.AttachAllyToTerrain(Tile(x, y), EnemyDatabase::Instance().GetDefinitionById(id), 1);
}

void GoalsTest::Build(const std::string& id, int x, int y) {
    // The tile is explored first, so that a refusal below is about the building and not about a
    // tile still out of sight.
    Tile(x, y).TryUpgradeVisibleState(VisibleStates::Explored);
    EXPECT_TRUE(entities.TryAttachStructureToTerrain(Tile(x, y), StructureDatabase::Instance().GetDefinitionById(id)))
        << id;
}

void GoalsTest::Attack(int x, int y) {
    // The research is granted outright, without cost or waiting, so a test can attack at once. The
    // two deltas are required by the call but not checked.
    upgrades.ReceiveUpgrade("Barracks1");
    int64_t enemyDelta = 0, playerDelta = 0;
    EXPECT_TRUE(entities.TryAttackTerrain(TileId(x, y), enemyDelta, playerDelta));
}

void GoalsTest::Pacify(int x, int y) {
    // Both researches are granted whatever stands on the tile, so the caller need not know which
    // one it calls for.
    for (const char* research : {"Taming1", "Diplomacy1"})
        upgrades.ReceiveUpgrade(research);
    EXPECT_TRUE(entities.TryPacifyTerrain(TileId(x, y)));
}

void GoalsTest::Assist(int x, int y) {
    EXPECT_TRUE(entities.TryAssistTerrain(TileId(x, y)));
}

void GoalsTest::Research(const std::string& id) {
    upgrades.StartResearching(UpgradeDatabase::Instance().GetDefinitionById(id));
    // Goes through the real research path, unlike the grants above. One that needs more than five
    // seconds of game time fails the check below.
    Play(5);
    EXPECT_TRUE(upgrades.IsResearched(id)) << id;
}

void GoalsTest::Play(int64_t seconds) {
    // The clock jumps the whole span and the model then updates once: Play(5) is a single update
    // five seconds later, not five updates.
    MoveClock(seconds * TicksPerSecond);
    client.Update();
}

void GoalsTest::StartGame() {
    EventManager::Instance().Raise(GameStartedEvent{});
}

std::vector<int> GoalsTest::SentNumbers(std::string_view commandName) {
    std::vector<int> numbers;
    // Takes the whole queue, including commands with other names. A request that still needs an
    // answer must get it through Grant or Refuse before this is called.
    for (const ScriptedTransport::Request& request : std::exchange(server->Waiting, {}))
        if (request.Is(commandName))
            numbers.push_back(request.Arguments().ReadInt32());
    return numbers;
}

std::vector<std::string> GoalsTest::SentTexts(std::string_view commandName) {
    std::vector<std::string> texts;
    // Shares the queue with SentNumbers, so calling one straight after the other finds nothing.
    for (const ScriptedTransport::Request& request : std::exchange(server->Waiting, {}))
        if (request.Is(commandName))
            texts.push_back(request.Arguments().ReadString());
    return texts;
}

void GoalsTest::Grant(std::string_view commandName, const std::vector<Loot>& loot) {
    // The loot is written as JSON text inside the reply, so it passes through the model's own
    // parsing.
    LootPayload payload;
    payload.LootList = loot;
    answer(commandName, NetLink::CommandResults::Success, NetLink::BinaryPayload().WriteString(Json::Write(payload)));
}

void GoalsTest::Refuse(std::string_view commandName) {
    answer(commandName, NetLink::CommandResults::Failure, {});
}

void GoalsTest::answer(
    std::string_view commandName, NetLink::CommandResults code, const NetLink::BinaryPayload& fields) {
    // Older requests ahead of the match are dropped unanswered. With A, B and C waiting, an answer
    // to B discards A and leaves C in the queue.
    while (!server->Waiting.empty() && !server->Waiting.front().Is(commandName))
        server->Waiting.pop_front();
    // Leaves this method when the queue runs out, so Answer is not called without a request. The
    // calling test itself carries on.
    ASSERT_FALSE(server->Waiting.empty()) << commandName << " was not sent";
    server->Answer(code, fields);
    // The reply's handler runs from the controller's queue, so it is processed here to let the
    // caller check the effects straight away.
    CommandController::Instance().ProcessTaskQueueOnMainThread();
}
