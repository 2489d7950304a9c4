#pragma once

#include "core/data/Def.h"
#include "core/util/Json.h"
#include "core/util/OrderedStringMap.h"
#include "model/economy/items/BoostInfo.h"
#include "model/economy/items/ItemInfo.h"
#include "model/economy/resources/ResourceCost.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/economy/resources/ResourceInfo.h"

#include <utility>
#include <vector>

namespace Model {

class StructureEntity;
struct GameStartingEvent;
struct GameStateLoadEvent;
struct GameStateSaveEvent;
struct Loot;
struct LootPayload;
struct SyncInitialSessionDataEvent;

// Everything that the player holds: resources and their caps, items, running boosts and the figures that follow from
// them. Changes are announced once a frame.
class Inventory {
public:
    struct SaveDataContainer {
        std::vector<ResourceInfo::SaveDataContainer> Resources;
        std::vector<MaxResourceInfo::SaveDataContainer> MaxResources;
        // The player's record brings these again at every start.
        Json::Droppable<std::vector<ItemInfo::SaveDataContainer>> Items;
        Json::Droppable<std::vector<BoostInfo::SaveDataContainer>> ActiveBoosts;
        std::vector<std::string> ResourcesInBar;
        bool HasNewItems = false;
        BOOST_DESCRIBE_CLASS(
            SaveDataContainer, (), (Resources, MaxResources, Items, ActiveBoosts, ResourcesInBar, HasNewItems), (), ())
    };

    bool IsDirty = false;
    bool IsItemsDirty = false;
    OrderedStringMap<ResourceInfo> Resources;
    OrderedStringMap<BoostInfo> ActiveBoosts; // by base id
    tsl::ordered_map<ResourceTypes, std::shared_ptr<MaxResourceInfo>> MaxResourcesForType;
    std::vector<std::shared_ptr<ItemInfo>> Items;
    std::vector<Def<ResourceDefinition>> ResourcesInBar; // pinned in the HUD, in slot order
    bool HasNewItems = false;
    OrderedStringMap<int> GoldRatioMap;

    Inventory();
    Inventory(const Inventory&) = delete;
    ~Inventory();

    void ClearState();
    // Keeps the gems and the items, and ends every boost.
    void ClearStateForNewGame();
    void StartNewIsland();
    // Once a frame: turns the dirty flags into events.
    void Update();
    // Once a second: ends the boosts that have run out.
    void ProcessUpdates(int64_t updatesToProcess);

    // Resources. A holding or a cap is created when first asked for, and lasts until the next load or island, so
    // windows keep the id and not the reference. A holding of a resource that the content lacks throws DataError.
    ResourceInfo& GetResourceInfo(std::string_view id);
    ResourceInfo& CreateResourceInfo(std::string_view id);
    MaxResourceInfo& GetMaxResourceInfo(ResourceTypes type) { return *capOf(type); }

    // Stops at the cap.
    void AddResource(std::string_view id, int64_t amount);
    void AddResource(const Def<ResourceDefinition>& definition, int64_t amount);
    // Goes past the cap.
    void AddResourceLoot(std::string_view id, int64_t amount);
    void AddResourceLoot(const Def<ResourceDefinition>& definition, int64_t amount);
    void SubtractResource(std::string_view id, int64_t amount);
    void SubtractResource(const Def<ResourceDefinition>& definition, int64_t amount);

    // Pays a price that HasResources has approved. Raising ResourceSpentEvent is up to the caller.
    void SubtractResource(const std::vector<ResourceCost>& buildCost, double reduction);
    bool HasResources(const std::vector<ResourceCost>& resourceCost, double costReduction);

    // Takes the production tick's result for one resource.
    void SyncResource(std::string_view id, int64_t amount, int64_t productionPerSecond, int64_t totalProduction);
    void IncreaseResourceProduction(const Def<ResourceDefinition>& definition, int64_t amount);
    void DecreaseResourceProduction(const Def<ResourceDefinition>& definition, int64_t amount);

    void IncreaseResourceMax(ResourceTypes type, int64_t amount);
    void DecreaseResourceMax(ResourceTypes type, int64_t amount);
    // Takes back a structure's storage, Ostrel bonuses included.
    void DecreaseResourceMax(const std::vector<std::pair<ResourceTypes, int64_t>>& increaseMaxList);
    // Works the caps out again from the player's structures, after the bonuses have changed.
    void RebuildMaxResourceInfoFromStructures(const std::vector<std::shared_ptr<StructureEntity>>& structures);

    void AddGems(int64_t amount, bool isRewardOrPurchased, bool isIgnoredForTracking);
    // In a save of the older format, each supply entry is rewritten to the amount that its share came to.
    // A relic that the content lacks is taken off the list.
    void AddLootPayload(LootPayload& lootPayload, bool isRewardOrPurchased);

    // The airship's cargo: a JSON array of "id,amount" texts, which arrives as overage.
    void SetAirshipResource(std::string_view id, int64_t amount);
    void SetAirshipResources(std::string_view resourcesJson);
    std::string GetAirshipResourcesJson() const;

    // What there is storage for, but gems, citizens and knowledge, by type and name.
    std::vector<Def<ResourceDefinition>> GetAllOwnedResourceDefinitions() const;
    std::vector<Def<ResourceDefinition>> GetAllOwnedSupplyResourceDefinitions() const;

    // Items and boosts. Using and upgrading apply what the server has already agreed to; the upgrade's price is paid
    // by the caller. An item that is not one of Items is left alone.
    void AddItem(const Def<ConsumableDefinition>& definition, int64_t amount, bool isRewardOrPurchased);
    void UseItem(std::shared_ptr<ItemInfo> itemInfo);
    void UpgradeItem(std::shared_ptr<ItemInfo> itemInfo);
    std::shared_ptr<ItemInfo> GetItemInfo(std::string_view id) const;
    std::vector<std::shared_ptr<ItemInfo>> GetAllOwnedMapBoosts() const;
    int64_t GetBoostTimeRemainingInSeconds(std::string_view boostId) const;

    // The game's speed plus the strongest running boost, and the seconds that this boost has left.
    double GetProductionMultiplier(int64_t& timeRemainingInSeconds) const;
    double GetKnowledgeBoostMultiplier(int64_t& timeRemainingInSeconds) const;
    int64_t GetTapMultiplier() const;
    int GetScoutRadius() const;

    int64_t GetTroopCount();
    double GetPowerPerTroop() const;
    int64_t GetTroopPower();

    // Units of each resource that one gold trades for, or 0. The market changes once an hour.
    std::vector<int> GetGoldRatios(const std::vector<Def<ResourceDefinition>>& resourceList);

    // Short texts such as "12.34K", cut off rather than rounded so that they never promise too much.
    static std::string FormatNumber(int64_t value);
    static std::string FormatNumber(int value) { return FormatNumber(int64_t{value}); }
    static std::string FormatNumber(double value);

private:
    void clearResources();
    const std::shared_ptr<MaxResourceInfo>& capOf(ResourceTypes type);
    void addLoot(Loot& loot, bool isRewardOrPurchased);
    void addSupplyLoot(Loot& loot);

    bool owns(const std::shared_ptr<ItemInfo>& itemInfo) const;
    void onItemSpent(const std::shared_ptr<ItemInfo>& itemInfo);
    void useBoost(const ConsumableDefinition& definition);

    double speedWithBoost(BoostTypes type, int64_t& timeRemainingInSeconds) const;
    double strongestBoost(BoostTypes type) const;

    void listen(bool isListening);
    void onSaveGameState(const GameStateSaveEvent& e);
    void onLoadGameState(const GameStateLoadEvent& e);
    void onGameStarting(const GameStartingEvent& e);
    void onSyncInitialSessionData(const SyncInitialSessionDataEvent& e);
    void restoreResources(Json::Value saved);
    void restoreItems(Json::Value saved);
    void syncBoosts(std::string_view boostInfoMap);
    void syncItems(std::string_view itemMap);

    int64_t lastGoldRatioTime = 0;
};

} // namespace Model
