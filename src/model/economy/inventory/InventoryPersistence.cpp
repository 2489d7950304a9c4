/*
 * Writes the inventory into the text of a saved game state, rebuilds it from that text, and
 * replaces parts of it with the server's player record on a sync. A load restores the resources
 * first and then the items and boosts. A sync sets three resource values and rebuilds the boost
 * and item lists whole. On both paths an item or boost whose id has no definition is left out.
 */
#include "model/economy/inventory/Inventory.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/state/ModelHost.h"
#include "model/economy/StoredState.h"
#include "net/commands/PlayerSessionData.h"

namespace Model {

void Inventory::onSaveGameState(const GameStateSaveEvent& e) {
    SaveDataContainer saveData{.HasNewItems = HasNewItems};
    for (const auto& [id, holding] : Resources)
        saveData.Resources.push_back(holding.SaveData);
    // The type is not written as a key, because restoreResources reads it back from the cap's own
    // data.
    for (const auto& [type, cap] : MaxResourcesForType)
        saveData.MaxResources.push_back(cap->SaveData());
    for (const std::shared_ptr<ItemInfo>& item : Items)
        saveData.Items.Value.push_back(item->SaveData());
    for (const auto& [id, boost] : ActiveBoosts)
        saveData.ActiveBoosts.Value.push_back(boost.SaveData());
    // Only the ids are stored, in bar order, and the load looks up each definition again.
    for (const Def<ResourceDefinition>& resource : ResourcesInBar)
        saveData.ResourcesInBar.push_back(resource->Id);
    e.GameState.InventoryEntity = Json::Write(saveData);
}

void Inventory::onLoadGameState(const GameStateLoadEvent& e) {
    if (e.GameState.InventoryEntity.empty())
        return ClearState();
    // The lists are read record by record, so that a damaged list of any length is never held whole.
    const Json::Document document(e.GameState.InventoryEntity);
    const Json::Value saved = document.Root();
    // A JSON null counts as no save at all and takes the same way out as an empty text.
    if (saved.IsNull())
        return ClearState();
    Client::LogWithSW("LoadGameState Inventory Json");
    restoreResources(saved);
    restoreItems(saved);
    Client::LogWithSW("LoadGameState Inventory");
}

void Inventory::restoreResources(Json::Value saved) {
    // The caps come first, since every holding is bound to the cap of its type.
    MaxResourcesForType.clear();
    // If a type occurs twice, the first cap wins, because try_emplace leaves an existing entry
    // alone.
    Json::ForEachElement(saved, &SaveDataContainer::MaxResources, [&](const MaxResourceInfo::SaveDataContainer& cap) {
        MaxResourcesForType.try_emplace(static_cast<ResourceTypes>(cap.Type), std::make_shared<MaxResourceInfo>(cap));
    });

    Resources.clear();
    // The cap is chosen by the type in the definition, not by anything stored with the holding, so
    // a holding without a definition cannot be bound and is skipped.
    Json::ForEachElement(saved, &SaveDataContainer::Resources, [&](const ResourceInfo::SaveDataContainer& holding) {
        if (const Def<ResourceDefinition> resource = StoredState::FindResource(holding.Name))
            Resources.try_emplace(holding.Name, holding, capOf(resource->Type));
    });

    ResourcesInBar.clear();
    Json::ForEachElement(saved, &SaveDataContainer::ResourcesInBar, [&](const std::string& id) {
        if (const Def<ResourceDefinition> resource = StoredState::FindResource(id))
            ResourcesInBar.push_back(resource);
    });
}

void Inventory::restoreItems(Json::Value saved) {
    Items.clear();
    // The second callback throws away all that the first has collected so far, so that no partial
    // list is left after it runs.
    Json::ForEachElement(
        saved, &SaveDataContainer::Items,
        [&](const ItemInfo::SaveDataContainer& item) {
            // The lookup comes before the construction, because ItemInfo fetches its definition by
            // the same id and would otherwise be built around a miss.
            if (StoredState::FindItem(item.Id))
                Items.push_back(std::make_shared<ItemInfo>(item));
        },
        [&] { Items.clear(); });

    // Reset first, so that a value from the earlier state cannot survive if the read leaves the
    // variable alone.
    HasNewItems = false;
    Json::ReadMember(saved, &SaveDataContainer::HasNewItems, HasNewItems);

    ActiveBoosts.clear();
    Json::ForEachElement(
        saved, &SaveDataContainer::ActiveBoosts,
        [&](const BoostInfo::SaveDataContainer& boost) {
            if (StoredState::FindItem(boost.Id))
                ActiveBoosts.try_emplace(boost.Id, boost);
        },
        [&] { ActiveBoosts.clear(); });
}

void Inventory::onSyncInitialSessionData(const SyncInitialSessionDataEvent& e) {
    const PlayerSessionData& record = e.SessionData;
    // The server's totals overwrite the local ones; they are not added to them.
    GetResourceInfo(ResourceIds::Gem).SaveData.Value = record.GemCount;
    GetResourceInfo(ResourceIds::VictoryPoints).SaveData.Value = record.VictoryPoints;
    GetResourceInfo(ResourceIds::TotalVictoryPoints).SaveData.Value = record.TotalVictoryPoints;

    // Either the record or the current model can mark the island as new. On an island that neither
    // calls new, the local airship resources stay as they are.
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
        // A timer that is already over is dropped without a call to Expire, so no end event is
        // raised for it. With the clock at 500, an end of 500 is dropped and an end of 501 is
        // kept. A load from the save, by contrast, keeps expired timers.
        if (!boost.IsExpired() && StoredState::FindItem(id))
            ActiveBoosts.try_emplace(id, boost);
    }
}

// The record holds just an id and a count, so the type comes from the definition. Each stack
// starts at 0 and is filled through Add, which turns a count of 12000 into 9999 and leaves a
// negative one at 0; such an empty stack still stays in the list.
void Inventory::syncItems(std::string_view itemMap) {
    Items.clear();
    for (const auto& [id, count] : StoredState::ReadRecordField<OrderedStringMap<int64_t>>("ItemMap", itemMap))
        if (const Def<ConsumableDefinition> item = StoredState::FindItem(id))
            Items.emplace_back(std::make_shared<ItemInfo>(id, item->ConsumableTypeEnum))->Add(count);
}

} // namespace Model
