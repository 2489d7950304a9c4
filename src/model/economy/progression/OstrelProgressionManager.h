#pragma once

#include "core/util/Singleton.h"
#include "model/economy/progression/LeaderStatInfo.h"
#include "model/economy/progression/OstrelBonus.h"
#include "model/economy/resources/ResourceTypes.h"
#include "model/world/WorldTypes.h"
#include "net/commands/ResultDelegates.h"

#include <array>
#include <map>
#include <vector>

namespace Model {

struct SyncInitialSessionDataEvent;

// The production factor of every terrain.
struct TerrainBonuses {
    double operator[](TerrainTypes terrainType) const { return Factors.at(static_cast<size_t>(terrainType)); }

    std::array<double, TerrainTypeCount> Factors{};
};

// What outlives a campaign: the bought Ostrel upgrades, the leader's stats, and the bonuses that the two give.
// The state comes from the server at every session start and is never saved locally.
class OstrelProgressionManager : public Singleton<OstrelProgressionManager> {
public:
    OstrelProgressionManager();

    void ClearState();
    void ClearStateForNewGame() {}
    // Grants the research that was bought as upgrades.
    void StartNewIsland();
    // Sends the pending purchases once the player has stopped buying for a moment.
    void Update(int64_t currentTicks);

    int GetFurthestMap() const { return furthestMap; }

    // Upgrades. A purchase takes effect at once and reaches the server later.
    int GetOstrelUpgradeLevel(int id) const;
    bool IsFeatureUnlocked(std::string_view idName) const;
    static bool VerifyCanLevelUpUpgrade(int id, int currentLevel, int64_t spendableVP, int64_t lifetimeVP);
    bool TryLevelUpUpgrade(int id);
    void FinalizeUpgrades(VoidResult onServerResult = {});

    // Leader points. No more can be taken back than were spent since the server last heard of them.
    const LeaderStatInfo& GetLeaderStatInfo() const { return leaderStatInfo; }
    void SpendLeaderPoint(LeaderStatTypes statType);
    void RefundLeaderPoint(LeaderStatTypes statType);
    void FinalizeLeaderPoints(VoidResult onServerSuccess = {});
    void ResetLeaderPoints(VoidResult onResult = {});

    // Factors of 1 or more.
    double GetNaturalProductionBonus() const { return 1 + total(Bonuses::BonusNaturalResources); }
    double GetManufacturedProductionBonus() const { return 1 + total(Bonuses::BonusManufacturedResources); }
    double GetKnowledgeBonus() const { return 1 + total(Bonuses::BonusKnowledge); }
    double GetVictoryPointBonus() const { return 1 + total(Bonuses::BonusVP); }
    double GetTapHarvestBonus() const { return 1 + total(Bonuses::BonusTapHarvest); }
    double GetTroopsDamageBonus() const { return 1 + total(Bonuses::BonusTroops); }
    double GetSiegeDamageBonus() const { return 1 + total(Bonuses::BonusSiege); }
    double GetMaxResourcesBonus() const { return 1 + total(Bonuses::MaxResource); }
    double GetMaxFoodBonus() const { return 1 + total(Bonuses::MaxFood); }
    double GetMaxTroopBonus() const { return 1 + total(Bonuses::MaxTroops); }
    double GetMaxSiegeBonus() const { return 1 + total(Bonuses::MaxSiege); }

    // Factors on prices, of 1 or less.
    double GetScoutingCostReduction() const { return 1 - total(Bonuses::ReduceScouting); }
    double GetTamingCostReduction() const { return 1 - total(Bonuses::ReduceTaming); }
    double GetDiplomacyCostReduction() const { return 1 - total(Bonuses::ReduceDiplomacy); }
    double GetTownHallCostReduction() const { return 1 - total(Bonuses::ReduceTownHallCost); }
    double GetBuildingCostReduction() const { return 1 - total(Bonuses::ReduceBuildingCost); }
    double GetBuildingUpgradeCostReduction() const { return 1 - total(Bonuses::ReduceUpgradeCost); }

    // The leader's share alone, without the 1.
    static double GetBonusFromLeaderStats(std::string_view idName, int points);
    double GetNaturalProductionBonusFromLeaderStats() const { return leaderShare(Bonuses::BonusNaturalResources); }
    double GetManufacturedProductionBonusFromLeaderStats() const {
        return leaderShare(Bonuses::BonusManufacturedResources);
    }
    double GetKnowledgeBonusFromLeaderStats() const { return leaderShare(Bonuses::BonusKnowledge); }
    double GetTroopsDamageBonusFromLeaderStats() const { return leaderShare(Bonuses::BonusTroops); }
    double GetSiegeDamageBonusFromLeaderStats() const { return leaderShare(Bonuses::BonusSiege); }
    double GetMaxResourcesBonusFromLeaderStats() const { return leaderShare(Bonuses::MaxResource); }
    double GetMaxFoodBonusFromLeaderStats() const { return leaderShare(Bonuses::MaxFood); }
    double GetMaxTroopBonusFromLeaderStats() const { return leaderShare(Bonuses::MaxTroops); }
    double GetMaxSiegeBonusFromLeaderStats() const { return leaderShare(Bonuses::MaxSiege); }
    double GetTamingCostReductionFromLeaderStats() const { return leaderShare(Bonuses::ReduceTaming); }
    double GetDiplomacyCostReductionFromLeaderStats() const { return leaderShare(Bonuses::ReduceDiplomacy); }

    // The factors as they would be without the leader.
    double GetNaturalProductionBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::BonusNaturalResources); }
    double GetManufacturedProductionBonusFromOstrelUpgrade() const {
        return 1 + bought(Bonuses::BonusManufacturedResources);
    }
    double GetKnowledgeBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::BonusKnowledge); }
    double GetTroopsDamageBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::BonusTroops); }
    double GetSiegeDamageBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::BonusSiege); }
    double GetMaxResourcesBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::MaxResource); }
    double GetMaxFoodBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::MaxFood); }
    double GetMaxTroopBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::MaxTroops); }
    double GetMaxSiegeBonusFromOstrelUpgrade() const { return 1 + bought(Bonuses::MaxSiege); }
    double GetTamingCostReductionFromOstrelUpgrade() const { return 1 - bought(Bonuses::ReduceTaming); }
    double GetDiplomacyCostReductionFromOstrelUpgrade() const { return 1 - bought(Bonuses::ReduceDiplomacy); }

    // Counts that are added.
    int64_t GetExtraCitizensPerHouse() const { return extra("MaxCitizens"); }
    int64_t GetExtraAirshipCache() const { return extra("MaxAirShipCache"); }
    int GetExtraTownHallSight() const { return smallExtra("MaxTownHallSight"); }
    int GetExtraTownHallDomain() const { return smallExtra("MaxTownHallDomain"); }
    int GetExtraScoutRadius() const { return smallExtra("MaxScoutRadius"); }
    int GetExtraLeaderPoints() const { return smallExtra("MaxLeaderPoints"); }

    int64_t GetAirshipCacheSize() const;
    double GetTerrainBonus(TerrainTypes terrainType) const;
    TerrainBonuses GetAllTerrainBonuses() const;
    // A factor on storage; for citizens, the extra number in each house.
    double GetMaxBonusFromResourceType(ResourceTypes type) const;
    // A structure's storage with that bonus.
    int64_t ModifyMaxWithOstrelUpgrade(ResourceTypes type, int64_t baseMax) const;

private:
    double leaderShare(const OstrelBonus& bonus) const;
    double total(std::string_view idName, double share) const;
    double total(const OstrelBonus& bonus) const { return total(bonus.IdName, leaderShare(bonus)); }
    double bought(const OstrelBonus& bonus) const { return total(bonus.IdName, 0); }
    int64_t extra(std::string_view idName) const;
    int smallExtra(std::string_view idName) const;

    void onSyncInitialSessionData(const SyncInitialSessionDataEvent& e);

    std::map<int, int> ostrelUpgrades; // the bought level by upgrade id
    LeaderStatInfo leaderStatInfo;
    int leaderStatChanges = 0;
    int furthestMap = 1;
    std::vector<int> cachedUpgrades;   // one id for each level that the server has not heard of
    int64_t ticksTillServerUpdate = 0; // when those are due; 0 when nothing is
};

} // namespace Model
