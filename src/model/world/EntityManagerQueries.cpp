// Questions about what stands on the island. None of them changes anything.

#include "model/world/EntityManager.h"

#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainEntity.h"

#include <algorithm>

namespace Model {

namespace {

// Goes by who holds the tile now, not by the side the entity's definition belongs to; claimsFor
// below does the opposite. The entity must still be on a tile.
bool isIn(const StructureEntity& entity, int domainId) {
    return entity.TerrainEntity->DomainId == domainId;
}

bool isOwnBase(const StructureEntity& entity) {
    return entity.Definition->IsDomainGenerator && isIn(entity, Domain::Player);
}

// An enemy whose tile has passed to another domain no longer counts as active.
bool isActiveEnemy(const StructureEntity& entity) {
    return entity.EnemyDefinition && isIn(entity, Domain::Enemy);
}

// The result is a separate list that shares ownership of its entities, in the order they were
// placed. Callers can therefore remove structures from the manager while they walk it, as the
// demolition code does.
StructureList where(const StructureList& entities, auto test) {
    StructureList found;
    for (const auto& entity : entities)
        if (test(*entity))
            found.push_back(entity);
    return found;
}

int count(const StructureList& entities, auto test) {
    return static_cast<int>(std::ranges::count_if(entities, [&](const auto& entity) { return test(*entity); }));
}

bool any(const StructureList& entities, auto test) {
    return std::ranges::any_of(entities, [&](const auto& entity) { return test(*entity); });
}

// Of those created at the same moment, the one placed last.
const StructureEntity* oldest(const StructureList& entities, auto test) {
    // A raw pointer into the list's entities, valid only while something still owns them. It stays
    // null when nothing passes the test.
    const StructureEntity* found = nullptr;
    for (const auto& entity : entities)
        if (test(*entity) && (!found || entity->CreationTime <= found->CreationTime))
            found = entity.get();
    return found;
}

// Every place ends in a comma, the last one too. Ids A at (2, 3) and B at (4, 5) give
// "2,3,A,4,5,B,", and no match gives an empty string.
std::string placeList(const StructureList& entities, auto test) {
    std::string text;
    for (const auto& entity : where(entities, test))
        text += fmt::format("{},{},{},", entity->TerrainEntity->X, entity->TerrainEntity->Y, entity->GetSaveData().Id);
    return text;
}

auto claimsFor(int domainId) {
    // The id is captured by value, because the lambda outlives this function's parameter.
    return [domainId](const StructureEntity& entity) {
        return entity.EnemyDefinition && entity.EnemyDefinition->DomainId == domainId;
    };
}

} // namespace

StructureList EntityManager::GetEnemyStructuresByType(EnemyTypes enemyType) const {
    return where(structures, [=](const StructureEntity& entity) {
        // Ordinary buildings have no EnemyDefinition, so the pointer is tested before its type is
        // read.
        return entity.EnemyDefinition && entity.EnemyDefinition->EnemyTypeEnum == enemyType;
    });
}

StructureList EntityManager::GetStructuresInDomain(int domainId) const {
    return where(structures, [=](const StructureEntity& entity) { return isIn(entity, domainId); });
}

StructureList EntityManager::GetAllDomainGeneratingBuildingsInDomain(int domainId) const {
    return where(structures,
        [=](const StructureEntity& entity) { return entity.Definition->IsDomainGenerator && isIn(entity, domainId); });
}

int EntityManager::GetEnemiesByTypeCount(const Def<EnemyDefinition>& enemyDefinition, int domain) const {
    // Without this test a null argument would equal the null EnemyDefinition of every ordinary
    // building and count them all.
    if (!enemyDefinition)
        return 0;
    return count(structures, [&](const StructureEntity& entity) {
        return entity.EnemyDefinition == enemyDefinition && isIn(entity, domain);
    });
}

int EntityManager::GetStructuresOwnedByTypeCount(const Def<StructureDefinition>& structure) const {
    return countOwned(structure.get());
}

// Compares definition addresses alone. The tile's domain plays no part, and another level of the
// same building has its own definition and is not counted.
int EntityManager::countOwned(const StructureDefinition* structure) const {
    return count(structures, [=](const StructureEntity& entity) { return entity.Definition.get() == structure; });
}

// PlanDemolition compares this with the bases it is about to remove, to tell whether the player
// would keep one.
int EntityManager::GetDomainBuildingsOwnedCount() const {
    return count(structures, isOwnBase);
}

// The tile's domain decides what counts, so a building adds its Knowledge only while the player
// holds the land under it.
int64_t EntityManager::GetKnowledgeProductionFromAllOwnedBuildings() const {
    int64_t total = 0;
    for (const auto& entity : structures)
        if (isIn(*entity, Domain::Player))
            total += entity->Definition->Knowledge;
    return total;
}

bool EntityManager::HasStructureByType(const Def<StructureDefinition>& structure, int domainId) const {
    return any(structures,
        [&](const StructureEntity& entity) { return entity.Definition == structure && isIn(entity, domainId); });
}

bool EntityManager::HasActiveEnemies() const {
    return any(structures, isActiveEnemy);
}

// Narrower than HasActiveEnemies: a domain radius of 0 or 1 is not enough to count as a base.
bool EntityManager::HasActiveEnemyBases() const {
    return any(structures, [](const StructureEntity& entity) {
        return isActiveEnemy(entity) && entity.EnemyDefinition->DomainRadius > 1;
    });
}

int EntityManager::GetClosestBaseDistanceToTerrainEntity(const TerrainEntity& terrainEntity) const {
    // Doubles as the answer when the player has no base, so it has to stay larger than any real
    // distance for the minimum to work.
    int closest = NoBaseDistance;
    for (const auto& entity : structures)
        if (isOwnBase(*entity))
            closest = std::min(closest, terrainEntity.DistanceTo(*entity->TerrainEntity));
    return closest;
}

// Null when the player holds no base, so callers must test the result.
TerrainEntity* EntityManager::TryGetOldestOwnedBaseLocation() const {
    const StructureEntity* base = oldest(structures, isOwnBase);
    return base ? base->TerrainEntity : nullptr;
}

std::optional<AirshipFillInfo> EntityManager::GetAirshipFillInfo() const {
    const auto definition = StructureDatabase::Instance().GetDefinitionById("Airship1");
    // Searches all structures without looking at the domain. With several airships the earliest
    // creation time is the one reported.
    const StructureEntity* airship =
        oldest(structures, [&](const StructureEntity& entity) { return entity.Definition == definition; });
    if (!airship)
        return std::nullopt;
    return AirshipFillInfo(airship->CreationTime);
}

std::string EntityManager::GetStructuresForMapDump() const {
    // Leaves out enemies, allies and ruins, which have dumps of their own, so nothing is listed
    // twice.
    return placeList(structures,
        [](const StructureEntity& entity) { return !entity.EnemyDefinition && !entity.Definition->IsRuins; });
}

std::string EntityManager::GetRuinsForMapDump() const {
    return placeList(structures, [](const StructureEntity& entity) { return entity.Definition->IsRuins; });
}

std::string EntityManager::GetEnemiesForMapDump() const {
    // Chosen by the side in the definition, so an enemy is still listed when its tile has changed
    // hands.
    return placeList(structures, claimsFor(Domain::Enemy));
}

std::string EntityManager::GetAlliesForMapDump() const {
    return placeList(structures, claimsFor(Domain::Ally));
}

} // namespace Model
