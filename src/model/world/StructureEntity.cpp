/*
 * Keeps the inventory's caps, knowledge rate and citizens in step with the buildings on the map.
 * Constructing a new building raises the caps, and TryActivateStructure then adds its knowledge
 * and citizens. Upgrade applies the change from one level to the next, and DetachStructure
 * withdraws the effects. Enemies and allies share the type but carry a placeholder definition.
 */
#include "model/world/StructureEntity.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"

namespace Model {

namespace {

Inventory& inventory() {
    return Client::Instance().Inventory;
}

Def<StructureDefinition> enemyPlaceholder() {
    if (auto placeholder = StructureDatabase::Instance().GetDefinitionById("Enemy1"))
        return placeholder;
    throw DataError("the structures lack Enemy1, which stands in for every enemy and ally");
}

// How many citizens a house with this much room holds.
int64_t residents(int64_t room) {
    // Used both when citizens move in and when they leave, so the two amounts match as long as the
    // bonus has not changed in between.
    return Numeric::SaturatingAdd(room, OstrelProgressionManager::Instance().GetExtraCitizensPerHouse());
}

// Raises the caps by what a definition adds over the one before it. The lists of one upgrade chain are parallel.
void updateResourceMax(const StructureDefinition* old, const StructureDefinition& next) {
    // Entries are matched by position, not by type. If a cap entry grows from 100 to 250, only 150
    // goes on to be modified and added; without an old definition the whole 250 does.
    for (size_t i = 0; i < next.IncreaseMaxList.size(); ++i) {
        auto [type, amount] = next.IncreaseMaxList[i];
        if (old && i < old->IncreaseMaxList.size())
            amount = Numeric::SaturatingSubtract(amount, old->IncreaseMaxList[i].second);

        const int64_t scaled = OstrelProgressionManager::Instance().ModifyMaxWithOstrelUpgrade(type, amount);
        inventory().IncreaseResourceMax(type, scaled);
        // An upgrade moves the extra citizens in here. Those of a new building wait for
        // TryActivateStructure.
        if (old && type == ResourceTypes::Citizen)
            inventory().AddResource(ResourceIds::Citizen, scaled);
    }
}

void updateKnowledgeGeneration(const StructureDefinition* old, const StructureDefinition* next) {
    const auto knowledge = ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Knowledge);
    // The old rate comes off before the new one goes on: from 2 to 5 means minus 2, plus 5. Null
    // on either side stands for a building that starts or stops.
    if (old && old->Knowledge > 0)
        inventory().DecreaseResourceProduction(knowledge, old->Knowledge);
    if (next && next->Knowledge > 0)
        inventory().IncreaseResourceProduction(knowledge, next->Knowledge);
}

} // namespace

StructureEntity::StructureEntity(int64_t creationTime, int terrainId, Def<StructureDefinition> definition)
    : CreationTime(creationTime), StartTime(creationTime), TerrainId(terrainId), Definition(std::move(definition)) {
    updateResourceMax(nullptr, *Definition);
}

StructureEntity::StructureEntity(int64_t creationTime, int terrainId, Def<Model::EnemyDefinition> enemyDefinition)
    : CreationTime(creationTime),
      StartTime(creationTime),
      TerrainId(terrainId),
      Definition(enemyPlaceholder()),
      EnemyDefinition(std::move(enemyDefinition)) {}

StructureEntity::StructureEntity(const SaveDataContainer& saveData)
    : CreationTime(saveData.CreationTime), StartTime(saveData.CreationTime), TerrainId(saveData.TerrainId) {
    // A save holds one id for either kind. Structures are tried first, so an id found in both
    // databases would load as a structure.
    if (StructureDatabase::Instance().HasDefinition(saveData.Id)) {
        Definition = StructureDatabase::Instance().GetDefinitionById(saveData.Id);
    } else {
        Definition = enemyPlaceholder();
        EnemyDefinition = EnemyDatabase::Instance().GetDefinitionById(saveData.Id);
    }
}

void StructureEntity::TryActivateStructure() {
    Client::Instance().QueueSave();
    updateKnowledgeGeneration(nullptr, Definition.get());
    for (const auto& [type, amount] : Definition->IncreaseMaxList)
        if (type == ResourceTypes::Citizen)
            inventory().AddResource(ResourceIds::Citizen, residents(amount));
}

void StructureEntity::DeactivateStructure() {
    Client::Instance().QueueSave();
    updateKnowledgeGeneration(Definition.get(), nullptr);
    for (const auto& [type, amount] : Definition->IncreaseMaxList) {
        if (type != ResourceTypes::Citizen)
            continue;
        const int64_t leaving = residents(amount);
        // Citizens who work elsewhere have to be freed before they can leave: with 10 leaving and
        // 4 idle, demolitions are asked to reclaim 6. This comes before the subtraction, which
        // takes the full 10.
        const int64_t idle = inventory().GetResourceInfo(ResourceIds::Citizen).Value();
        if (leaving > idle)
            EntityManager::Instance().DemolishStructuresToReclaimWorkers(leaving - idle);
        inventory().SubtractResource(ResourceIds::Citizen, leaving);
    }
}

void StructureEntity::DetachStructure() {
    DeactivateStructure();
    inventory().DecreaseResourceMax(Definition->IncreaseMaxList);
}

void StructureEntity::Upgrade(Def<StructureDefinition> upgradeToDefinition) {
    // Both updates compare the old definition with the new one, so Definition is replaced last.
    updateResourceMax(Definition.get(), *upgradeToDefinition);
    updateKnowledgeGeneration(Definition.get(), upgradeToDefinition.get());
    Definition = std::move(upgradeToDefinition);
}

void StructureEntity::FillAirship() {
    // Only CreationTime moves, and it is the time that gets saved, so the filled state survives a
    // reload.
    CreationTime = Numeric::SaturatingSubtract(CreationTime, AirshipFillInfo::FillDuration());
}

StructureEntity::SaveDataContainer StructureEntity::GetSaveData() const {
    // The enemy's id takes precedence because its Definition is just the placeholder, from which a
    // reload could not tell which enemy stood here.
    return {EnemyDefinition ? EnemyDefinition->Id : Definition->Id, CreationTime, TerrainId};
}

} // namespace Model
