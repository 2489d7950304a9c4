/*
 * Keeps the player's holdings and storage caps and flags their changes. Holdings of one type share
 * a single MaxResourceInfo, so one change of a cap reaches them all. Calls that change an amount,
 * a rate or a cap set IsDirty, and Update later turns any number of them into one event.
 * GetResourceInfo creates a holding on demand and throws on an unknown id, while adding or
 * subtracting by id reports such an id and does nothing.
 */
#include "model/economy/inventory/Inventory.h"

#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/StoredState.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/EntityManager.h"

#include <algorithm>

namespace Model {

Inventory::Inventory() {
    listen(true);
}

Inventory::~Inventory() {
    listen(false);
}

// One list serves both registering and removing, so an event added here is also let go in the
// destructor. The listeners are tied to this object's address and must not outlive it.
void Inventory::listen(bool isListening) {
    EventManager& events = EventManager::Instance();
    events.RegisterListener(this, &Inventory::onSaveGameState, isListening);
    events.RegisterListener(this, &Inventory::onLoadGameState, isListening);
    events.RegisterListener(this, &Inventory::onGameStarting, isListening);
    events.RegisterListener(this, &Inventory::onSyncInitialSessionData, isListening);
}

void Inventory::ClearState() {
    clearResources();
    ActiveBoosts.clear();
    Items.clear();
}

void Inventory::clearResources() {
    Resources.clear();
    MaxResourcesForType.clear();
    ResourcesInBar.clear();
    GoldRatioMap.clear();
    // GetGoldRatios measures the age of its ratios from here, so zero makes them count as old and
    // the emptied map is drawn again.
    lastGoldRatioTime = 0;
}

void Inventory::ClearStateForNewGame() {
    // Read before clearResources drops the holding. It stays empty when there was no gem holding,
    // and then none is created and no event is raised below.
    std::optional<int64_t> gems;
    if (Resources.contains(ResourceIds::Gem))
        gems = GetResourceInfo(ResourceIds::Gem).Value();
    clearResources();

    // Clearing the map alone would drop the boosts without calling Expire on them.
    for (const auto& [id, boost] : ActiveBoosts)
        boost.Expire();
    ActiveBoosts.clear();

    if (gems)
        AddGems(*gems, /*isRewardOrPurchased=*/false, /*isIgnoredForTracking=*/true);
}

void Inventory::StartNewIsland() {
    using namespace ResourceIds;
    // The island's base is built before this, and may have brought some of these with it.
    for (const char* id : {Gold, Citizen, Food, Grass, Wood})
        GetResourceInfo(id);
    ResourcesInBar.clear();
    for (const char* id : {Food, Grass, Wood})
        ResourcesInBar.push_back(GetResourceInfo(id).Definition);
}

void Inventory::onGameStarting(const GameStartingEvent&) {
    // Set, not raised: on a new island the base has already reported its own.
    GetResourceInfo(ResourceIds::Knowledge).Production =
        std::max<int64_t>(EntityManager::Instance().GetKnowledgeProductionFromAllOwnedBuildings(), 0);
    // The caps were saved under the leader's stats and Ostrel upgrades of that time, and the server's record may
    // have changed them since, so they follow the buildings as they count now.
    EntityManager::Instance().RebuildMaxResources();
    // Production is written straight into the holding above, which sets no flag by itself.
    IsDirty = true;
}

void Inventory::Update() {
    // The flag is cleared before the event goes out, so a change made by a listener sets it again
    // and is announced in the next frame instead of being lost.
    if (std::exchange(IsDirty, false))
        EventManager::Instance().Raise(ResourceChangedEvent{});
    if (std::exchange(IsItemsDirty, false))
        EventManager::Instance().Raise(ItemCountChangedEvent{});
}

ResourceInfo& Inventory::GetResourceInfo(std::string_view id) {
    auto found = Resources.find(id);
    return found != Resources.end() ? found.value() : CreateResourceInfo(id);
}

ResourceInfo& Inventory::CreateResourceInfo(std::string_view id) {
    const Def<ResourceDefinition> definition = ResourceDatabase::Instance().GetDefinitionById(id);
    // Checked before either map is touched, so a throw leaves no holding and no cap behind.
    if (!definition)
        throw DataError(fmt::format("the content has no resource \"{}\"", id));
    // For an id that already has a holding, try_emplace leaves it as it is and returns it.
    return Resources.try_emplace(definition->Id, definition, capOf(definition->Type)).first.value();
}

const std::shared_ptr<MaxResourceInfo>& Inventory::capOf(ResourceTypes type) {
    // The index operator inserts a null pointer for a new type, which is filled at once, so no
    // caller sees a null cap.
    std::shared_ptr<MaxResourceInfo>& cap = MaxResourcesForType[type];
    if (!cap)
        cap = std::make_shared<MaxResourceInfo>(type);
    return cap;
}

void Inventory::AddResource(std::string_view id, int64_t amount) {
    if (const Def<ResourceDefinition> definition = StoredState::FindResource(id))
        AddResource(definition, amount);
}

void Inventory::AddResource(const Def<ResourceDefinition>& definition, int64_t amount) {
    // With |= a call that changes nothing cannot wipe out a flag set earlier in the same frame.
    IsDirty |= GetResourceInfo(definition->Id).Add(amount);
}

void Inventory::AddResourceLoot(std::string_view id, int64_t amount) {
    if (const Def<ResourceDefinition> definition = StoredState::FindResource(id))
        AddResourceLoot(definition, amount);
}

void Inventory::AddResourceLoot(const Def<ResourceDefinition>& definition, int64_t amount) {
    IsDirty |= GetResourceInfo(definition->Id).AddLoot(amount);
}

void Inventory::SubtractResource(std::string_view id, int64_t amount) {
    if (const Def<ResourceDefinition> definition = StoredState::FindResource(id))
        SubtractResource(definition, amount);
}

void Inventory::SubtractResource(const Def<ResourceDefinition>& definition, int64_t amount) {
    IsDirty |= GetResourceInfo(definition->Id).Subtract(amount);
}

// Checks nothing itself. The reduction must be the one that HasResources was given, or the price
// paid differs from the price approved.
void Inventory::SubtractResource(const std::vector<ResourceCost>& buildCost, double reduction) {
    for (const ResourceCost& cost : buildCost)
        SubtractResource(cost.Resource, cost.Reduced(reduction));
}

// An empty price is always met. Not const, because asking for a resource never held creates its
// holding.
bool Inventory::HasResources(const std::vector<ResourceCost>& resourceCost, double costReduction) {
    return std::ranges::all_of(resourceCost, [&](const ResourceCost& cost) {
        return GetResourceInfo(cost.Resource->Id).Value() >= cost.Reduced(costReduction);
    });
}

void Inventory::SyncResource(
    std::string_view id, int64_t amount, int64_t productionPerSecond, int64_t totalProduction) {
    ResourceInfo& holding = GetResourceInfo(id);
    // At the cap nothing more fits, so the rate is shown as 0: with a cap of 500, an amount of 499
    // keeps the rate and 500 does not.
    IsDirty |= holding.SetLastProduction(amount < holding.MaxValue() ? productionPerSecond : 0);
    IsDirty |= holding.SetTotalProduction(totalProduction);

    // The new amount is applied as a difference, so the holding's own rules for adding and
    // subtracting still hold. From 120 held, an amount of 100 subtracts 20 and 150 adds 30.
    const int64_t held = holding.Value();
    if (amount < held)
        IsDirty |= holding.Subtract(Numeric::SaturatingSubtract(held, amount));
    else
        IsDirty |= holding.Add(Numeric::SaturatingSubtract(amount, held));
}

void Inventory::IncreaseResourceProduction(const Def<ResourceDefinition>& definition, int64_t amount) {
    GetResourceInfo(definition->Id).IncreaseResourceProduction(amount);
    IsDirty = true;
}

void Inventory::DecreaseResourceProduction(const Def<ResourceDefinition>& definition, int64_t amount) {
    GetResourceInfo(definition->Id).DecreaseResourceProduction(amount);
    IsDirty = true;
}

void Inventory::IncreaseResourceMax(ResourceTypes type, int64_t amount) {
    IsDirty |= GetMaxResourceInfo(type).IncreaseMax(amount);
}

void Inventory::DecreaseResourceMax(ResourceTypes type, int64_t amount) {
    if (!GetMaxResourceInfo(type).DecreaseMax(amount))
        return;
    // The cap is shared, so its holdings have to be checked against the lower value. The loop uses
    // iterators because value() gives a holding that can be changed, unlike a range-based loop.
    for (auto holding = Resources.begin(); holding != Resources.end(); ++holding)
        holding.value().VerifyMax();
    IsDirty = true;
}

void Inventory::AddGems(int64_t amount, bool isRewardOrPurchased, bool isIgnoredForTracking) {
    AddResource(ResourceIds::Gem, amount);
    // Raised at once and with the amount passed in, while the change of the holding waits for
    // Update.
    EventManager::Instance().Raise(GemsEarnedEvent{
        .Count = amount, .IsRewardOrPurchased = isRewardOrPurchased, .IsIgnoredForTracking = isIgnoredForTracking});
}

std::vector<Def<ResourceDefinition>> Inventory::GetAllOwnedResourceDefinitions() const {
    std::vector<Def<ResourceDefinition>> owned;
    for (const auto& [id, holding] : Resources) {
        const ResourceTypes type = holding.Type();
        const bool isShownElsewhere =
            type == ResourceTypes::HardCurrency || type == ResourceTypes::Citizen || type == ResourceTypes::Knowledge;
        // Storage decides, not the amount: a resource with a cap of 200 and nothing held is
        // listed.
        if (!isShownElsewhere && holding.MaxValue() > 0)
            owned.push_back(holding.Definition);
    }
    // Resources equal in both type and name key keep their order in Resources.
    std::ranges::stable_sort(owned, {}, [](const Def<ResourceDefinition>& resource) {
        return std::pair(resource->Type, Text::SortKey(resource->LocalizedName()));
    });
    return owned;
}

std::vector<Def<ResourceDefinition>> Inventory::GetAllOwnedSupplyResourceDefinitions() const {
    std::vector<Def<ResourceDefinition>> owned;
    for (const auto& [id, holding] : Resources)
        if (holding.Definition->IsFoodOrSupply() && holding.MaxValue() > 0)
            owned.push_back(holding.Definition);
    return owned;
}

} // namespace Model
