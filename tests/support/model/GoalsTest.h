#pragma once

#include "model/world/EntityManager.h"
#include "model/world/TerrainManager.h"
#include "support/ScriptedTransport.h"
#include "support/model/ModelTest.h"

// A meadow of 16 by 16 tiles with a town hall at (2, 2), the few buildings, enemies and researches that the goals name,
// and a server that only listens. Island definition n + 1 has the map objective of number n.
class GoalsTest : public ModelTest {
protected:
    GoalsTest();

    // Lays out a fresh island, with plenty in store. Its clock and objective are not started.
    void NewIsland(int mapId, int islandNumber = 1);
    Model::TerrainEntity& Tile(int x, int y) { return terrain.GetTerrainEntityAt(x, y); }
    void PlaceEnemy(const std::string& id, int x, int y);
    void PlaceAlly(const std::string& id, int x, int y);

    // What the player does. Each fails the test if the model refuses.
    void Build(const std::string& id, int x, int y);
    void Attack(int x, int y);
    void Pacify(int x, int y);
    void Assist(int x, int y);
    void Research(const std::string& id);
    // Lets the game run for that many seconds.
    void Play(int64_t seconds);
    void StartGame();

    // The first argument of every such command that was sent since the last call of either, which forgets them all.
    std::vector<int> SentNumbers(std::string_view commandName);
    std::vector<std::string> SentTexts(std::string_view commandName);
    // Answers the oldest request of that name with this loot, or refuses it, and runs the reply's handler.
    void Grant(std::string_view commandName, const std::vector<Model::Loot>& loot);
    void Refuse(std::string_view commandName);

    Model::TerrainManager& terrain = Model::TerrainManager::Instance();
    Model::EntityManager& entities = Model::EntityManager::Instance();
    std::shared_ptr<ScriptedTransport> server = std::make_shared<ScriptedTransport>();

private:
    void answer(std::string_view commandName, NetLink::CommandResults code, const NetLink::BinaryPayload& fields);
};
