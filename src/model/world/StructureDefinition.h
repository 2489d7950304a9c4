#pragma once

#include "core/data/Def.h"
#include "model/economy/resources/ResourceCost.h"
#include "model/economy/resources/ResourceTypes.h"
#include "model/world/WorldTypes.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Model {

class TerrainEntity;

// One level of a building family, or a fixture such as ruins, as the content describes it.
struct StructureDefinition {
    struct JsonData {
        std::string BuildingId;
        int Level = 0;
        int Rank = 0;
        bool Buildable = false;
        bool Factory = false;
        std::string RequiredUpgrade;
        std::string UpgradeTo;
        int64_t InputPerSec = 0;
        std::string InputRes1, InputRes2, InputRes3, InputRes4;
        std::string OutputRes;
        int64_t OutputPerSec = 0;
        std::string IncreaseMaxRes;
        std::string IncreaseMaxAmount;
        int SightRadius = 0;
        int DomainRadius = 0;
        int Knowledge = 0;
        int64_t CitizenCost = 0;
        int64_t CitizenTotal = 0;
        std::string BuildRes1, BuildRes2, BuildRes3, BuildRes4;
        int64_t BuildCost1 = 0, BuildCost2 = 0, BuildCost3 = 0, BuildCost4 = 0;
        std::string Icon;
        std::string UIIcon;
        bool BuiltAnywhere = false;
        bool UseSandAnchors = false;
        std::string Terrain;
        BOOST_DESCRIBE_CLASS(JsonData, (),
            (BuildingId, Level, Rank, Buildable, Factory, RequiredUpgrade, UpgradeTo, InputPerSec, InputRes1, InputRes2,
                InputRes3, InputRes4, OutputRes, OutputPerSec, IncreaseMaxRes, IncreaseMaxAmount, SightRadius,
                DomainRadius, Knowledge, CitizenCost, CitizenTotal, BuildRes1, BuildCost1, BuildRes2, BuildCost2,
                BuildRes3, BuildCost3, BuildRes4, BuildCost4, Icon, UIIcon, BuiltAnywhere, UseSandAnchors, Terrain),
            (), ())
    };

    explicit StructureDefinition(JsonData data);

    // Resolves the resources, once they are loaded. One that the content lacks is left out.
    void Initialize();

    // The name is the family's, the flavour text this level's.
    const std::string& LocalizedName() const;
    const std::string& LocalizedFlavor() const;
    // Empty for most families.
    std::string BuildDescription() const;

    bool IsTownHall() const { return BuildingId == "TownHall"; }
    // The radii with the Ostrel bonuses that town halls get.
    int TotalSightRadius() const;
    int TotalDomainRadius() const;

    bool IsValidTerrainForStructure(const TerrainEntity& terrainEntity, bool hasSandAnchors) const;
    bool IsValidForDomain(int domainId) const;
    // Buildings start by themselves; the player never switches one on.
    bool CanBeActivated() const { return false; }

    JsonData Data;
    std::string BuildingId = Data.BuildingId;
    int Level = Data.Level;
    std::string Id = BuildingId + std::to_string(Level);
    int Rank = Data.Rank; // place in the build menu
    bool Buildable = Data.Buildable;
    bool Factory = Data.Factory;
    std::string RequiredUpgrade = Data.RequiredUpgrade; // the research that unlocks it
    std::string UpgradeTo = Data.UpgradeTo;             // empty at the top level
    int64_t InputPerSecond = Data.InputPerSec;          // of each input
    int64_t OutputPerSecond = Data.OutputPerSec;
    int SightRadius = Data.SightRadius;
    int DomainRadius = Data.DomainRadius;
    int Knowledge = Data.Knowledge;           // a second
    int64_t CitizenCost = Data.CitizenCost;   // to build this level
    int64_t CitizenTotal = Data.CitizenTotal; // employed over all levels, and freed by a demolition
    bool BuiltAnywhere = Data.BuiltAnywhere;
    bool UseSandAnchors = Data.UseSandAnchors;
    bool IsRuins = BuildingId.starts_with("Ruins");
    bool IsDomainGenerator = DomainRadius > 1;
    bool HasProgressiveCost = IsDomainGenerator;
    std::string Icon;   // sprite path on the map
    std::string UIIcon; // sprite path in menus

    Def<ResourceDefinition> OutputRes;
    std::vector<Def<ResourceDefinition>> InputRes;
    std::vector<ResourceCost> BuildCost; // citizens come last
    std::vector<TerrainTypes> ValidTerrain;
    std::vector<std::pair<ResourceTypes, int64_t>> IncreaseMaxList;
    int64_t SortCostWeight = 0; // the build cost, all added up

private:
    void addBuildCost(const std::string& resourceId, int64_t amount);
    void readIncreaseMaxList();

    mutable std::string cachedLocalizedName;
    mutable std::string cachedLocalizedDescription;
};

// The sprite path of anything that stands on the map.
std::string StructureSpritePath(const std::string& icon);

} // namespace Model
