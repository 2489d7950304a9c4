// The map clock, the hazards that it drives, and losing the island to them.

#include "model/world/TerrainManager.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "core/util/DictionaryExtensions.h"
#include "core/util/Log.h"
#include "core/util/Numeric.h"
#include "core/util/RandomDraw.h"
#include "core/util/Ticks.h"
#include "model/economy/research/Upgrades.h"
#include "model/world/CampaignMapInfo.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/IslandMapDatabase.h"
#include "model/world/ZombieSpreadData.h"

#include <algorithm>

namespace Model {

namespace {

// However long the player was away, one tick applies at most six hours of a hazard, or three of zombies.
constexpr int MostStepsAtOnce = 6 * TicksPerHour / TerrainManager::HazardTriggerTimeTicks;
// Six hours hold 36 steps of ten minutes, which leaves 18 for zombies.
constexpr int MostZombieStepsAtOnce = MostStepsAtOnce / 2;

// Where the first spawner may rise: in this band around the first base, and never right beside any.
constexpr int NearestSpawnerDistance = 7;
constexpr int FarthestSpawnerDistance = 14;
// The test that uses this is inclusive, so a spawner in the band stands at least 3 tiles from the
// closest base.
constexpr int BaseSafetyDistance = 2;

// Has to name the same types that TerrainEntity::HeatWave changes. One that it does not dry would
// stay among the candidates and use up steps for nothing.
bool isVegetation(TerrainTypes type) {
    using enum TerrainTypes;
    return type == Grass || type == Forest || type == FertileGrass || type == DeadForest;
}

void showIslandLost(std::string_view titleKey, std::string_view messageKey) {
    // The campaign ends in the callback, when the popup is closed, and not when it is shown.
    ModelHost::Current().ShowPopupDialog(
        Localize(titleKey), Localize(messageKey), Localize("Button Okay"), [] { ModelHost::Current().EndCampaign(); });
}

} // namespace

void TerrainManager::StartMap() {
    // A start time other than 0 means that the clock already runs, so a repeated call neither
    // restarts it nor places a second first spawner.
    if (Info.MapStartTime != 0)
        return;
    Info.MapStartTime = Client::Instance().CurrentTicks;
    Info.HazardTriggerCount = Info.HazardCount = Info.HazardCountMax = 0;

    // The zombie island gets its hazard from its id alone. Another island without a definition
    // keeps the hazard type it had, which is None after ClearState.
    if (Info.MapId == CampaignMapInfo::ZombieIslandId)
        Info.HazardType = HazardTypes::ZombieInvasion;
    else if (const auto island = IslandMapDatabase::Instance().GetIslandMapDefinitionById(Info.MapId))
        Info.HazardType = island->Hazard;

    if (Info.HazardType == HazardTypes::ZombieInvasion)
        prepareZombieInvasionHazard();
    else if (Info.HazardType == HazardTypes::Flood)
        readFloodZones();
}

int64_t TerrainManager::GetTimeInHazard() const {
    // 25 minutes after the start this is 15,000,000,000 % 6,000,000,000 = 3,000,000,000 ticks, or
    // five minutes into the third step.
    return Numeric::SaturatingSubtract(Client::Instance().CurrentTicks, Info.MapStartTime) % HazardTriggerTimeTicks;
}

bool TerrainManager::HasNothingLeftToStrike() {
    switch (Info.HazardType) {
    case HazardTypes::Flood:
        // Columns west of HazardX have no land left to flood, so the search can begin there.
        for (int x = std::max(Info.HazardX, 0); x < MapWidth; ++x)
            if (!floodableTilesInColumn(x).empty())
                return false;
        return true;
    case HazardTypes::HeatWave: return heatableTiles().empty();
    default: return false;
    }
}

void TerrainManager::ProcessUpdates(int64_t /*updatesToProcess*/) {
    const int64_t sinceStart = Numeric::SaturatingSubtract(Client::Instance().CurrentTicks, Info.MapStartTime);
    const int stepsSinceStart = Numeric::Saturate<int>(sinceStart / HazardTriggerTimeTicks);
    // 95 minutes after the start 9 steps have passed; if 7 are counted already, 2 are due. A clock
    // that was set back gives a negative number, and nothing happens until it catches up.
    const int steps = Numeric::SaturatingSubtract(stepsSinceStart, Info.HazardTriggerCount);
    if (steps <= 0)
        return;

    switch (Info.HazardType) {
    // After ten hours away 60 steps are due: 36 are applied, and the count below still moves on by
    // 60.
    case HazardTypes::Flood: floodWorld(std::min(steps, MostStepsAtOnce)); break;
    case HazardTypes::HeatWave: heatWorld(std::min(steps, MostStepsAtOnce)); break;
    case HazardTypes::Volcano: eruptVolcano(std::min(steps, MostStepsAtOnce)); break;
    case HazardTypes::ZombieInvasion: spreadZombies(std::min(steps, MostZombieStepsAtOnce)); break;
    default: return;
    }
    // Steps beyond the limit are dropped, not owed.
    Info.HazardTriggerCount = stepsSinceStart;
    CheckIfCampaignEndedFromHazards();
}

bool TerrainManager::CheckIfCampaignEndedFromHazards() {
    // The flag stays set until ClearState and is saved, so a new base does not undo the loss. When
    // both losses apply, this one is announced.
    if (EntityManager::Instance().GetDomainBuildingsOwnedCount() == 0)
        Info.HasLostAllDomain = true;

    if (Info.HasLostAllDomain)
        showIslandLost("Title Lost All Domain", "Label Lost All Domain");
    else if (Info.HasLostFriendlyTribe)
        showIslandLost("Title Lost Friendly Tribe", "Label Lost Friendly Tribe");
    return Info.HasLostAllDomain || Info.HasLostFriendlyTribe;
}

void TerrainManager::OnHazardDefeatedFriendlyTribe() {
    // Only records the loss. The popup follows when CheckIfCampaignEndedFromHazards next runs, as
    // it does at the end of ProcessUpdates.
    Info.HasLostFriendlyTribe = true;
    Client::Instance().QueueSave();
}

void TerrainManager::readFloodZones() {
    try {
        if (const auto file = IslandMapDatabase::Instance().GetMapFile(Info.MapFileId))
            floodZones = file->Zones(MapFile::ZoneList::Flood);
    } catch (const DataError& error) {
        // The island itself is sound, so a damaged map file must not cost the player the save.
        Log::Error(fmt::format("The flood cannot rise: {}", error.what()));
    }
}

std::vector<TerrainEntity*> TerrainManager::floodableTilesInColumn(int x) {
    std::vector<TerrainEntity*> found;
    for (int y = 0; y < MapHeight; ++y) {
        TerrainEntity* tile = FindTerrainEntityAt(x, y);
        // Overlapping zones still list a tile once. Tiles with a structure count as well, unlike
        // in heatableTiles.
        if (tile && tile->TerrainType != TerrainTypes::Water &&
            std::ranges::any_of(floodZones, [=](const ZoneRect& zone) { return zone.Contains(x, y); }))
            found.push_back(tile);
    }
    return found;
}

// One tile goes under each step, column by column from the west.
void TerrainManager::floodWorld(int count) {
    if (floodZones.empty())
        return;

    std::vector<TerrainEntity*> candidates;
    for (int step = 0; step < count; ++step) {
        // Moves on only when a column has no land left in the zones, so one with three such tiles
        // takes three steps. HazardX is saved, and the next call carries on in the same column.
        // The loop relies on TakeRandom removing the tile it returns.
        while (candidates.empty()) {
            if (Info.HazardX >= MapWidth)
                return;
            candidates = floodableTilesInColumn(Info.HazardX);
            if (candidates.empty())
                ++Info.HazardX;
        }
        TakeRandom(candidates, Client::Instance().ViewRandom)->Flood();
    }
}

std::vector<TerrainEntity*> TerrainManager::heatableTiles() {
    std::vector<TerrainEntity*> found;
    for (int y = 0; y < MapHeight; ++y)
        for (int x = 0; x < MapWidth; ++x)
            if (TerrainEntity* tile = FindTerrainEntityAt(x, y);
                tile && !tile->InUse() && isVegetation(tile->TerrainType))
                found.push_back(tile);
    return found;
}

void TerrainManager::heatWorld(int count) {
    std::vector<TerrainEntity*> candidates = heatableTiles();
    for (int step = 0; step < count && !candidates.empty(); ++step) {
        // The tile stays in the list until it has dried out, so a forest can be drawn up to three
        // times in one call.
        TerrainEntity* tile = candidates[RandomIndex(candidates, Client::Instance().ViewRandom)];
        if (tile->HeatWave())
            std::erase(candidates, tile);
    }
}

// The lava runs out from the crater and cools behind itself. Each flow gets one ring further than the last.
void TerrainManager::eruptVolcano(int count) {
    // Reads HazardCount at each call, so the old ring has to cool before the count changes and the
    // new one is lit after it.
    const auto coverRing = [this](bool isActive) {
        for (TerrainEntity* tile : GetAllTerrainAt(Info.HazardX, Info.HazardY, Info.HazardCount, Info.HazardCount))
            tile->Lava(isActive);
    };
    for (int step = 0; step < count; ++step) {
        coverRing(false);
        // Starting from 0 and 0, the active ring after each step is 0, 1, 0, 1, 2, 0: a flow that
        // has reached its limit starts again at the crater with the limit one higher.
        if (Info.HazardCount == Info.HazardCountMax) {
            ++Info.HazardCountMax;
            Info.HazardCount = 0;
        } else {
            ++Info.HazardCount;
        }
        coverRing(true);
    }
}

void TerrainManager::prepareZombieInvasionHazard() {
    EntityManager& entities = EntityManager::Instance();
    const StructureList bases = entities.GetAllDomainGeneratingBuildingsInDomain(Domain::Player);
    // Without a base there is nowhere to measure from, so the campaign ends at once, with no
    // popup.
    if (bases.empty()) {
        ModelHost::Current().EndCampaign();
        return;
    }

    TerrainEntity& tile = pickFirstSpawnerTile(*bases.front()->TerrainEntity);
    Info.HazardX = tile.X;
    Info.HazardY = tile.Y;
    // The tile has to be emptied before the spawner is attached to it.
    entities.DestroyEntitiesOnTerrainWithoutRebuildingDomain(tile, /*isFromHazard=*/true);
    entities.AttachEnemyToTerrainWithPower(
        tile, EnemyDatabase::Instance().GetDefinitionById("ZombieSpawner"), ZombieUpdateNode::ZombiePower);
    EventManager::Instance().Raise(TerrainChangedEvent{.TerrainEntity = &tile});
    scoutTerrain(tile);

    Client::Instance().Upgrades.ReceiveUpgrade("MapObjectiveZombies");
    Client::Instance().Upgrades.ReceiveUpgrade("MapObjectiveEscape");
}

TerrainEntity& TerrainManager::pickFirstSpawnerTile(TerrainEntity& base) {
    const auto isUnfit = [](const TerrainEntity* tile) {
        return tile->TerrainType == TerrainTypes::Water || tile->DomainId == Domain::Player;
    };

    auto candidates = GetAllTerrainAt(base.X, base.Y, NearestSpawnerDistance, FarthestSpawnerDistance);
    // The band is measured from one base only, so the distance to the others needs its own test.
    std::erase_if(candidates, [&](const TerrainEntity* tile) {
        return isUnfit(tile) ||
               EntityManager::Instance().GetClosestBaseDistanceToTerrainEntity(*tile) <= BaseSafetyDistance;
    });
    if (candidates.empty()) {
        // Works on a copy, so the erase leaves the island's own list whole. This second choice
        // drops the distance rules but still avoids water and the player's land; if that fails
        // too, the base's own tile is used.
        candidates = tiles;
        std::erase_if(candidates, isUnfit);
    }
    return candidates.empty() ? base : *candidates[RandomIndex(candidates, Client::Instance().ViewRandom)];
}

// The steps are played out on nodes, and each changed tile is rewritten once at the end.
void TerrainManager::spreadZombies(int spreadCount) {
    ZombieSpreadData data(
        GetAllTerrainWithEnemyType(EnemyTypes::Zombie), GetAllTerrainWithEnemyType(EnemyTypes::ZombieSpawner));

    const auto runPhase = [&data](const ZombieSpreadData::TileFlags& flags, auto handle) {
        // Walks a list of the keys, so a handler can add flags meanwhile. Each flag is read again
        // just before its turn, and one cleared by an earlier handler is passed over; erasing its
        // key instead would make at() throw.
        for (const int terrainId : DictionaryExtensions::GetKeyList(flags))
            if (flags.at(terrainId))
                (EntityManager::Instance().*handle)(data, terrainId);
    };
    for (int step = 0; step < spreadCount; ++step) {
        // The phases share data, so the order matters: upgrades see what the spawners have just
        // done, and barricade hits come last in each step.
        runPhase(data.LocationWithZombieSpawner, &EntityManager::HandleZombieSpawn);
        runPhase(data.LocationWithNormalZombie, &EntityManager::HandleZombieUpgrade);
        runPhase(data.HitBarricades, &EntityManager::HandleZombieBarricadeDamage);
    }

    for (const auto& [terrainId, node] : data.EnemyUpdates)
        if (node.IsDirty)
            node.FinalizeChanges();
}

} // namespace Model
