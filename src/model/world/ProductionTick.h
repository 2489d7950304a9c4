#pragma once

#include "model/world/EntityManager.h"

#include <tsl/ordered_map.h>

#include <array>
#include <span>
#include <string_view>

namespace Model {

class ResourceInfo;
struct ResourceGenerationEvent;

// Works out what the player's buildings make and use over some seconds, all at once however many they are, and writes
// the result to the inventory. Nothing carries over from one run to the next but the memory of its tables.
class ProductionTick {
public:
    // Returns the totals, for the caller to announce.
    ResourceGenerationEvent Run(const StructureList& structures, int64_t seconds);

private:
    // The seconds being processed, and the factors that apply to them.
    struct Interval {
        int64_t PlainSeconds = 0;
        int64_t BoostedSeconds = 0;
        double BoostedMultiplier = 1;
        double NaturalBonus = 1;
        double ManufacturedBonus = 1;

        int64_t Seconds() const { return PlainSeconds + BoostedSeconds; }
        // Bonuses add to the boost; they do not multiply it.
        double Boosted(double bonus) const { return BoostedMultiplier + (bonus - 1); }
        double Shown(double bonus) const { return BoostedSeconds > 0 ? Boosted(bonus) : bonus; }
    };

    // The running account of one resource. Its cap applies only when the inventory takes the result.
    struct ResourceData {
        explicit ResourceData(const ResourceInfo& holding);

        void AddDemand(int64_t demandPerSecond);
        void Generate(int64_t amount);
        void Subtract(int64_t amount);
        // The part of what is there now that falls to this much of the demand, rounded up.
        int64_t GetAvailableAmountWithRatio(double amountPerSecond) const;
        int64_t GetProductionPerSecond(int64_t secondsProcessed) const;
        // How much of the net gain fits under the cap.
        int64_t KeptGain() const;

        const ResourceDefinition* Definition;
        int64_t OriginalAmount;
        int64_t AvailableAmount;
        int64_t MaxAmount;
        int64_t GeneratedAmount = 0; // by producers
        int64_t ConsumedAmount = 0;  // by factories
        int64_t DemandPerSecond = 0;
        int64_t ProductionTotal = 0; // the nominal rate that the player is shown
        double RatioPerSecond = 0;   // 1 / DemandPerSecond
    };

    // All factories of one definition, which work as one pool. Resources are known by their place in the table.
    struct FactoryData {
        static constexpr size_t MostInputs = 4;

        void IncrementMax(double terrainBonus);
        // Turns the sums for one second into the budgets for the whole interval.
        void ApplyTime(const Interval& interval);
        bool IsSpent() const { return RemainingInputConsumed <= 0 || RemainingOutputGenerated <= 0; }
        std::span<const size_t> Inputs() const { return {InputSlots.data(), InputCount}; }

        const StructureDefinition* Structure = nullptr;
        size_t Output = 0;
        std::array<size_t, MostInputs> InputSlots{};
        size_t InputCount = 0;
        int TotalStructures = 0;
        double TotalTerrainBonus = 0;
        int64_t RemainingOutputGenerated = 0;
        int64_t RemainingInputConsumed = 0; // of each input
        double CalculatedOutputPerSecond = 0;
        double CalculatedInputPerSecond = 0;
    };

    // Definitions lie at aligned addresses, whose low bits would all fall into the same buckets.
    struct AddressHash {
        size_t operator()(const void* address) const {
            return std::hash<const void*>{}(address) / alignof(std::max_align_t);
        }
    };

    // The place of each entry in a list.
    template <class Key, class Hash = std::hash<Key>>
    using Index = tsl::ordered_map<Key, size_t, Hash, std::equal_to<>, std::allocator<std::pair<Key, size_t>>,
        std::vector<std::pair<Key, size_t>>>;

    void begin(int64_t seconds);
    size_t ensureResourceData(const ResourceDefinition& definition);
    FactoryData& ensureFactoryData(const StructureDefinition& definition);
    void addProducer(const StructureDefinition& definition, double terrainBonus);
    void addFactory(const StructureDefinition& definition, double terrainBonus);
    void runFactories();
    bool allocate(FactoryData& pool, bool isLastPass);
    ResourceGenerationEvent finish();

    Interval interval;
    int64_t manufactured = 0;
    // Both in the order first met, which decides who gets a scarce input first.
    std::vector<ResourceData> resourceData;
    std::vector<FactoryData> factoryData;
    Index<std::string_view> resourceDataMap;
    Index<const StructureDefinition*, AddressHash> factoryDataMap;
};

} // namespace Model
