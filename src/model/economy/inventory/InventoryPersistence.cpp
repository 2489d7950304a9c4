#include "model/economy/inventory/Inventory.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "model/economy/StoredState.h"
#include "net/commands/PlayerSessionData.h"

namespace Model {
namespace {} // namespace

void Inventory::onSaveGameState(const GameStateSaveEvent& e) {
    SaveDataContainer saveData{.HasNewItems = HasNewItems};
    for (const auto& [id, holding] : Resources)
        saveData.Resources.push_back(holding.SaveData);
    for (const auto& [type, cap] : MaxResourcesForType)
        saveData.MaxResources.push_back(cap->SaveData());
    for (const std::shared_ptr<ItemInfo>& item : Items)
        saveData.Items.Value.push_back(item->SaveData());
    for (const auto& [id, boost] : ActiveBoosts)
        saveData.ActiveBoosts.Value.push_back(boost.SaveData());
    for (const Def<ResourceDefinition>& resource : ResourcesInBar)
        saveData.ResourcesInBar.push_back(resource->Id);
    e.GameState.InventoryEntity = Json::Write(saveData);
}

void Inventory::onLoadGameState(const GameStateLoadEvent& e) {
    const auto saveData = Json::ReadIfAny<SaveDataContainer>(e.GameState.InventoryEntity);
    if (!saveData)
        return ClearState();
    Client::LogWithSW("LoadGameState Inventory Json");
    restoreResources(*saveData);
    restoreItems(*saveData);
    Client::LogWithSW("LoadGameState Inventory");
}

void Inventory::restoreResources(const SaveDataContainer& saveData) {
    MaxResourcesForType.clear();
    for (const MaxResourceInfo::SaveDataContainer& cap : saveData.MaxResources)
        MaxResourcesForType.try_emplace(static_cast<ResourceTypes>(cap.Type), std::make_shared<MaxResourceInfo>(cap));

    Resources.clear();
    for (const ResourceInfo::SaveDataContainer& holding : saveData.Resources)
        if (const Def<ResourceDefinition> resource = StoredState::FindResource(holding.Name))
            Resources.try_emplace(holding.Name, holding, capOf(resource->Type));

    ResourcesInBar.clear();
    for (const std::string& id : saveData.ResourcesInBar)
        if (const Def<ResourceDefinition> resource = StoredState::FindResource(id))
            ResourcesInBar.push_back(resource);
}

void Inventory::restoreItems(const SaveDataContainer& saveData) {
    Items.clear();
    for (const ItemInfo::SaveDataContainer& item : saveData.Items.Value)
        if (StoredState::FindItem(item.Id))
            Items.push_back(std::make_shared<ItemInfo>(item));
    HasNewItems = saveData.HasNewItems;

    ActiveBoosts.clear();
    for (const BoostInfo::SaveDataContainer& boost : saveData.ActiveBoosts.Value)
        if (StoredState::FindItem(boost.Id))
            ActiveBoosts.try_emplace(boost.Id, boost);
}

void Inventory::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    const PlayerSessionData& record = e.SessionData;
    GetResourceInfo(ResourceIds::Gem).SaveData.Value = record.GemCount;
    GetResourceInfo(ResourceIds::VictoryPoints).SaveData.Value = record.VictoryPoints;
    GetResourceInfo(ResourceIds::TotalVictoryPoints).SaveData.Value = record.TotalVictoryPoints;

    if (record.IsNewIsland || ModelHost::Current().IsNewIsland())
        SetAirshipResources(record.AirshipResources);
    syncBoosts(record.BoostInfoMap);
    syncItems(record.ItemMap);
}

void Inventory::syncBoosts(std::string_view boostInfoMap) {
    ActiveBoosts.clear();
    const auto timers = StoredState::ReadRecordField<OrderedStringMap<std::string>>("BoostInfoMap", boostInfoMap);
    for (const auto& [id, startAndEndTime] : timers) {
        const BoostInfo boost(id, startAndEndTime);
        if (!boost.IsExpired() && StoredState::FindItem(id))
            ActiveBoosts.try_emplace(id, boost);
    }
}

void Inventory::syncItems(std::string_view itemMap) {
    Items.clear();
    for (const auto& [id, count] : StoredState::ReadRecordField<OrderedStringMap<int64_t>>("ItemMap", itemMap))
        if (const Def<ConsumableDefinition> item = StoredState::FindItem(id))
            Items.emplace_back(std::make_shared<ItemInfo>(id, item->ConsumableTypeEnum))->Add(count);
}

} // namespace Model
