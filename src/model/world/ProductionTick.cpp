// The order of the floating-point operations here decides results to the unit, so it is spelled out with brackets.

#include "model/world/ProductionTick.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/world/StructureDefinition.h"
#include "model/world/TerrainEntity.h"

#include <algorithm>
#include <cmath>

namespace Model {

namespace {

// Ends the allocation even if the pools keep changing something; the last pass is number 1000.
constexpr int MostPasses = 1001;

void add(int64_t& total, int64_t amount) {
    total = Numeric::SaturatingAdd(total, amount);
}

// Scales once, after multiplying by the time, so fractions add up over the whole span: 3 a second
// for 10 seconds at 1.25 is 30 x 1.25, not ten separately rounded amounts.
int64_t output(int64_t perSecond, int64_t seconds, double multiplier) {
    return Numeric::Scale(Numeric::SaturatingMultiply(perSecond, seconds), multiplier);
}

} // namespace

// AvailableAmount is set from OriginalAmount, which must therefore be declared before it.
// OriginalAmount stays as it was at the start, and the gains and rates are measured against it.
ProductionTick::ResourceData::ResourceData(const ResourceInfo& holding)
    : Definition(holding.Definition.get()),
      OriginalAmount(holding.Value()),
      AvailableAmount(OriginalAmount),
      MaxAmount(holding.MaxValue()) {}

// The ratio is recalculated with every consumer added, so it is right only after all factories
// have been added. The test prevents a division by zero.
void ProductionTick::ResourceData::AddDemand(int64_t demandPerSecond) {
    add(DemandPerSecond, demandPerSecond);
    if (DemandPerSecond > 0)
        RatioPerSecond = 1.0 / static_cast<double>(DemandPerSecond);
}

void ProductionTick::ResourceData::Generate(int64_t amount) {
    add(AvailableAmount, amount);
    add(GeneratedAmount, amount);
}

void ProductionTick::ResourceData::Subtract(int64_t amount) {
    add(AvailableAmount, -amount);
    add(ConsumedAmount, amount);
}

// One pool's part of the stock in proportion to its demand. With 10 units, a total demand of 4 and
// a pool that wants 1 a second, 0.25 x 10 = 2.5 becomes 3. Rounding up lets the last unit still be
// handed out; because the stock shrinks after each pool, the order of the pools matters.
int64_t ProductionTick::ResourceData::GetAvailableAmountWithRatio(double amountPerSecond) const {
    return Numeric::ToInt64(std::ceil(RatioPerSecond * (amountPerSecond * static_cast<double>(AvailableAmount))));
}

// The net change, negative when more was consumed than made, in whole units. secondsProcessed must
// not be 0.
int64_t ProductionTick::ResourceData::GetProductionPerSecond(int64_t secondsProcessed) const {
    return Numeric::SaturatingSubtract(AvailableAmount, OriginalAmount) / secondsProcessed;
}

// What the stock gained within its limit, never below 0. From 90 to 130 with a limit of 100 the
// gain is 10; a stock that already began at 120 gains nothing.
int64_t ProductionTick::ResourceData::KeptGain() const {
    return std::max(OriginalAmount, std::min(AvailableAmount, MaxAmount)) - OriginalAmount;
}

// Until ApplyTime runs, the two Remaining fields hold rates per second, summed over the structures
// of the pool; afterwards they hold amounts for the whole interval.
void ProductionTick::FactoryData::IncrementMax(double terrainBonus) {
    ++TotalStructures;
    TotalTerrainBonus += terrainBonus;
    add(RemainingOutputGenerated, Structure->OutputPerSecond);
    add(RemainingInputConsumed, Structure->InputPerSecond);
}

// Must run exactly once for each pool, after its last IncrementMax, because it turns the rates
// into amounts in place. The pool has at least one structure by then, so the average below is
// defined.
void ProductionTick::FactoryData::ApplyTime(const Interval& interval) {
    const int64_t perSecond = RemainingOutputGenerated;
    // The pool works with the average bonus of its structures: 0.2 and 0 give 0.1 for both.
    const double terrainBonus = TotalTerrainBonus / TotalStructures;
    // Subtracting and adding 1 can change the last bits of a double, so this is not the same as
    // using the bonus directly.
    const double plainMultiplier = (interval.ManufacturedBonus - 1) + 1;
    RemainingOutputGenerated = output(perSecond, interval.PlainSeconds, terrainBonus + plainMultiplier);
    add(RemainingOutputGenerated,
        output(perSecond, interval.BoostedSeconds, terrainBonus + interval.Boosted(interval.ManufacturedBonus)));
    // Bonuses raise the output only; the input needed stays the same.
    RemainingInputConsumed = Numeric::SaturatingMultiply(RemainingInputConsumed, interval.Seconds());

    // Whole units a second.
    CalculatedOutputPerSecond = static_cast<double>(RemainingOutputGenerated / interval.Seconds());
    // The division is between integers and drops the fraction before the cast: 125 units in 10
    // seconds count as 12 a second.
    CalculatedInputPerSecond = static_cast<double>(RemainingInputConsumed / interval.Seconds());
}

ResourceGenerationEvent ProductionTick::Run(const StructureList& structures, int64_t seconds) {
    begin(seconds);

    const TerrainBonuses terrainBonuses = OstrelProgressionManager::Instance().GetAllTerrainBonuses();
    for (const auto& entity : structures) {
        const StructureDefinition& definition = *entity->Definition;
        const TerrainEntity& tile = *entity->TerrainEntity;
        if (tile.DomainId != Domain::Player || !definition.OutputRes)
            continue;
        // Turned into an offset, because terrain adds to the other bonuses instead of multiplying
        // them: 1.2 becomes 0.2.
        const double terrainBonus = terrainBonuses[tile.TerrainType] - 1;
        // Producers deliver at once, while factories only register their demand. When runFactories
        // starts, all raw output is in stock and the demand for each input is complete.
        if (definition.InputRes.empty())
            addProducer(definition, terrainBonus);
        else
            addFactory(definition, terrainBonus);
    }

    runFactories();
    return finish();
}

void ProductionTick::begin(int64_t seconds) {
    const Inventory& inventory = Client::Instance().Inventory;
    int64_t boostLeft = 0;
    interval.BoostedMultiplier = inventory.GetProductionMultiplier(boostLeft);
    // Splits the time at the end of the boost: with 40 seconds of boost left in a tick of 60, 40
    // are boosted and 20 plain. A negative seconds would break the precondition of std::clamp.
    interval.BoostedSeconds = std::clamp<int64_t>(boostLeft, 0, seconds);
    interval.PlainSeconds = seconds - interval.BoostedSeconds;
    interval.NaturalBonus = OstrelProgressionManager::Instance().GetNaturalProductionBonus();
    interval.ManufacturedBonus = OstrelProgressionManager::Instance().GetManufacturedProductionBonus();

    manufactured = 0;
    // The maps hold positions in the vectors, so each pair must be emptied together.
    resourceData.clear();
    resourceDataMap.clear();
    factoryData.clear();
    factoryDataMap.clear();

    // These take part even with no building behind them, so that their rates fall back to 0.
    for (const auto& [id, holding] : inventory.Resources)
        if (holding.Type() == ResourceTypes::Troop || holding.Definition->IsFoodOrSupply())
            ensureResourceData(*holding.Definition);
}

size_t ProductionTick::ensureResourceData(const ResourceDefinition& definition) {
    // The current size is the position that the new entry will get. Callers keep positions, since
    // adding to the vector can move its elements and invalidate references.
    const auto [entry, isNew] = resourceDataMap.try_emplace(definition.Id, resourceData.size());
    if (isNew)
        resourceData.emplace_back(Client::Instance().Inventory.GetResourceInfo(definition.Id));
    return entry->second;
}

// Structures with the same definition share one pool. The reference returned holds only until
// another pool is added.
ProductionTick::FactoryData& ProductionTick::ensureFactoryData(const StructureDefinition& definition) {
    const auto [entry, isNew] = factoryDataMap.try_emplace(&definition, factoryData.size());
    if (isNew) {
        FactoryData pool{.Structure = &definition, .Output = ensureResourceData(*definition.OutputRes)};
        // The index is checked by at, so a definition with more inputs than there are slots
        // throws.
        for (const Def<ResourceDefinition>& input : definition.InputRes)
            pool.InputSlots.at(pool.InputCount++) = ensureResourceData(*input);
        factoryData.push_back(pool);
    }
    return factoryData[entry->second];
}

void ProductionTick::addProducer(const StructureDefinition& definition, double terrainBonus) {
    ResourceData& product = resourceData[ensureResourceData(*definition.OutputRes)];
    const int64_t perSecond = definition.OutputPerSecond;
    product.Generate(
        output(perSecond, interval.BoostedSeconds, interval.Boosted(interval.NaturalBonus) + terrainBonus));
    product.Generate(output(perSecond, interval.PlainSeconds, interval.NaturalBonus + terrainBonus));
    // The rate to show, kept apart from the amounts generated above.
    add(product.ProductionTotal, Numeric::Scale(perSecond, interval.Shown(interval.NaturalBonus) + terrainBonus));
}

void ProductionTick::addFactory(const StructureDefinition& definition, double terrainBonus) {
    FactoryData& pool = ensureFactoryData(definition);
    pool.IncrementMax(terrainBonus);
    // Counts the full rate of the factory, even if it later runs short of inputs.
    add(resourceData[pool.Output].ProductionTotal,
        Numeric::Scale(definition.OutputPerSecond, interval.Shown(interval.ManufacturedBonus) + terrainBonus));
    for (const size_t input : pool.Inputs())
        resourceData[input].AddDemand(definition.InputPerSecond);
}

// The pools take their shares in turn, pass after pass, since one's output is another's input.
void ProductionTick::runFactories() {
    // Every pool must have its amounts before the first allocation.
    for (FactoryData& pool : factoryData)
        pool.ApplyTime(interval);

    // A factory listed before its supplier may find no input in the first pass and get it in the
    // second. The loop stops after a pass in which no pool changed anything.
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < MostPasses; ++pass) {
        hasChanged = false;
        for (FactoryData& pool : factoryData)
            hasChanged |= allocate(pool, /*isLastPass=*/pass == MostPasses - 1);
    }
}

// Lets a pool work through its share of the inputs; false when that changes nothing.
bool ProductionTick::allocate(FactoryData& pool, bool isLastPass) {
    ResourceData& product = resourceData[pool.Output];
    // A full stock stops the pool before it uses up inputs. The limit is tested only here, so one
    // allocation may still carry the stock past it.
    if (pool.IsSpent() || product.AvailableAmount >= product.MaxAmount)
        return false;

    int64_t share = pool.RemainingInputConsumed;
    for (const size_t input : pool.Inputs()) {
        // The scarcest input decides for all of them. An input rate of 0 gives a share of 0 and
        // leaves here, which keeps the division below from dividing by zero.
        share = std::min(share, resourceData[input].GetAvailableAmountWithRatio(pool.CalculatedInputPerSecond));
        if (share <= 0)
            return false;
    }

    // Converts the share into working time. A share of 30 at 4 a second covers 7.5 seconds, which
    // at an output of 2 a second makes 15.
    const double secondsCovered = static_cast<double>(share) / pool.CalculatedInputPerSecond;
    const int64_t consumed = Numeric::ToInt64(pool.CalculatedInputPerSecond * secondsCovered);
    const int64_t produced = Numeric::ToInt64(secondsCovered * pool.CalculatedOutputPerSecond);
    // Names the pools that were still at it when the passes ran out.
    if (isLastPass)
        Client::Log(Text::Format("{0} {1} {2} {3} {4}", pool.Structure->Id, share, secondsCovered, consumed, produced));
    for (const size_t input : pool.Inputs())
        resourceData[input].Subtract(consumed);
    // Adds to the stock directly, not through Generate, so that GeneratedAmount holds only what
    // producers made; factory output is summed in manufactured.
    add(product.AvailableAmount, produced);
    pool.RemainingInputConsumed -= consumed;
    pool.RemainingOutputGenerated -= produced;
    add(manufactured, produced);
    // A share of 1 can round down to nothing, and would do so again in every pass.
    return consumed != 0 || produced != 0;
}

ResourceGenerationEvent ProductionTick::finish() {
    ResourceGenerationEvent totals;
    for (const ResourceData& data : resourceData) {
        if (data.Definition->Natural) {
            add(totals.NaturalResources, data.GeneratedAmount);
            if (data.GeneratedAmount > data.ConsumedAmount)
                add(totals.NaturalResources, data.KeptGain());
        } else if (data.Definition->Type == ResourceTypes::Troop) {
            add(totals.Troops, data.KeptGain());
        }
        // The inventory is written only here; until now the tick has worked on its own copies of
        // the amounts.
        Client::Instance().Inventory.SyncResource(data.Definition->Id, data.AvailableAmount,
            data.GetProductionPerSecond(interval.Seconds()), data.ProductionTotal);
    }
    // Troops made in factories are in manufactured as well, so they are taken out to avoid
    // counting them twice.
    totals.ManufacturedResources = std::max<int64_t>(0, manufactured - totals.Troops);
    return totals;
}

} // namespace Model
