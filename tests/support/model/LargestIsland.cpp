#include "support/model/LargestIsland.h"

#include "core/state/Client.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "model/economy/inventory/Inventory.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainManager.h"

#include <fmt/core.h>

using namespace Model;

namespace {

// Every good has a building that makes it. The first tier is gathered, and each later one is made from two goods of
// the tier before, so that every input is wanted by two kinds of factory and there is never enough for both.
constexpr int GoodsPerTier = 6;
constexpr int GoodCount = 7 * GoodsPerTier;
constexpr int64_t Storage = 1'000'000'000'000;

std::string goodId(int good) {
    return fmt::format("Good{}", good);
}

StructureDefinition::JsonData makerOf(int good) {
    StructureDefinition::JsonData maker{
        .BuildingId = goodId(good) + "Maker", .Level = 1, .OutputRes = goodId(good), .OutputPerSec = 5 + good % 4};
    if (const int tierBefore = (good / GoodsPerTier - 1) * GoodsPerTier; tierBefore >= 0) {
        maker.InputRes1 = goodId(tierBefore + good % GoodsPerTier);
        maker.InputRes2 = goodId(tierBefore + (good + 1) % GoodsPerTier);
        maker.InputPerSec = 3 + good % 5;
    }
    return maker;
}

} // namespace

LargestIsland::LargestIsland(int buildingCount) {
    Log::SetInfoEnabled(false);
    std::vector<ResourceDefinition::JsonData> resources{{.Id = "Gem", .Type = "HardCurrency"}};
    std::vector<StructureDefinition::JsonData> makers;
    for (int good = 0; good < GoodCount; ++good) {
        resources.push_back({.Id = goodId(good), .Type = "Supply", .Natural = good < GoodsPerTier});
        makers.push_back(makerOf(good));
    }
    host.Files = {{"Resources", Json::Write(resources)}, {"Structures", Json::Write(makers)}, {"Factories", "[]"},
        {"Tutorials", "[]"}};
    TestHost::LoadDatabases();

    Client::Instance().Inventory.ClearState();
    Client::Instance().ClearRuntimeState();
    Client::Instance().Inventory.IncreaseResourceMax(ResourceTypes::Supply, Storage);

    TerrainManager& terrain = TerrainManager::Instance();
    terrain.SetMapSize(MaxMapSide, MaxMapSide);
    for (int y = 0; y < MaxMapSide; ++y)
        for (int x = 0; x < MaxMapSide; ++x)
            terrain.CreateTerrainEntity(static_cast<TerrainTypes>((x + y) % TerrainTypeCount), x, y, x % 10);
    terrain.UpdateDomain(0, 0, 2 * MaxMapSide, Domain::Player, false);

    // Backwards, so that factories come before their suppliers and the tick needs many passes.
    const auto& definitions = StructureDatabase::Instance().GetAllDefinitions();
    const size_t spacing = terrain.GetTerrainCollection().size() / ManyBuildings;
    for (size_t i = 0; std::cmp_less(i, buildingCount); ++i)
        EntityManager::Instance().AttachStructureToTerrain(
            *terrain.GetTerrainCollection()[i * spacing], definitions[GoodCount - 1 - i % GoodCount], Domain::Player);
}

void LargestIsland::EmptyStores() {
    auto& holdings = Client::Instance().Inventory.Resources;
    for (auto entry = holdings.begin(); entry != holdings.end(); ++entry)
        entry.value().SaveData.Value = 0;
}
