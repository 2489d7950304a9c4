/*
 * Turns a content record into a definition in two steps. The constructor copies the plain fields
 * and builds the sprite paths; Initialize later turns resource ids, terrain names and cap lists
 * into typed lists, which stay empty until then. The remaining methods answer questions from those
 * fields: texts, radii with bonuses, and where the structure may stand.
 */
#include "model/world/StructureDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/world/TerrainEntity.h"

#include <algorithm>

namespace Model {

namespace {

Def<ResourceDefinition> resourceNamed(const std::string& id) {
    // An empty id marks an unused slot and gives null without a lookup.
    return id.empty() ? nullptr : ResourceDatabase::Instance().GetDefinitionById(id);
}

} // namespace

std::string StructureSpritePath(const std::string& icon) {
    return "Art/Structures/" + icon + ".png";
}

// Data is declared first because the initialisers of the other fields read from it. Icon likewise
// has to precede UIIcon, which falls back to it.
StructureDefinition::StructureDefinition(JsonData data)
    : Data(std::move(data)),
      Icon(StructureSpritePath(Data.Icon)),
      UIIcon(Data.UIIcon.empty() ? Icon : StructureSpritePath(Data.UIIcon)) {}

void StructureDefinition::Initialize() {
    OutputRes = resourceNamed(Data.OutputRes);

    // Each list is emptied before it is filled, so a second run does not double the entries.
    InputRes.clear();
    // Slots that resolve to nothing are skipped and the rest close up: with only InputRes1 and
    // InputRes3 set, the list has two entries.
    for (const std::string& id : {Data.InputRes1, Data.InputRes2, Data.InputRes3, Data.InputRes4})
        if (const auto input = resourceNamed(id))
            InputRes.push_back(input);

    BuildCost.clear();
    SortCostWeight = 0;
    // The slots go in from the fourth to the first: a record with slots 1 and 2 set lists 2, then
    // 1, then citizens.
    addBuildCost(Data.BuildRes4, Data.BuildCost4);
    addBuildCost(Data.BuildRes3, Data.BuildCost3);
    addBuildCost(Data.BuildRes2, Data.BuildCost2);
    addBuildCost(Data.BuildRes1, Data.BuildCost1);
    addBuildCost(ResourceIds::Citizen, CitizenCost);

    ValidTerrain.clear();
    for (const std::string& name : Text::SplitToList(Data.Terrain))
        ValidTerrain.push_back(EnumUtil<TerrainTypes>::TryParse(name));

    readIncreaseMaxList();
}

void StructureDefinition::addBuildCost(const std::string& resourceId, int64_t amount) {
    if (const auto resource = amount > 0 ? resourceNamed(resourceId) : nullptr) {
        BuildCost.push_back({resource, amount});
        // Units of different resources count alike: 100 of one and 5 citizens weigh 105. The sum
        // stops at the limit instead of overflowing.
        SortCostWeight = Numeric::SaturatingAdd(SortCostWeight, amount);
    }
}

void StructureDefinition::readIncreaseMaxList() {
    IncreaseMaxList.clear();
    if (Data.IncreaseMaxRes.empty())
        return;

    const auto types = Text::Split(Data.IncreaseMaxRes, ',');
    const auto amounts = Text::Split(Data.IncreaseMaxAmount, ',');
    // Types and amounts pair up by position. Two types with the single amount "10" throw at the
    // second; surplus amounts are ignored.
    for (size_t i = 0; i < types.size(); ++i) {
        const auto amount = i < amounts.size() ? Text::TryParse<int64_t>(amounts[i]) : std::nullopt;
        if (!amount)
            throw DataError(fmt::format("structure {}: IncreaseMaxAmount has no whole number for {}", Id, types[i]));
        IncreaseMaxList.emplace_back(EnumUtil<ResourceTypes>::TryParse(types[i]), *amount);
    }
}

const std::string& StructureDefinition::LocalizedName() const {
    // Empty means not fetched yet. Every level of a family asks for the same key, whereas the
    // flavour key below includes the level.
    if (cachedLocalizedName.empty())
        cachedLocalizedName = Localize(fmt::format("Structure {} Name", BuildingId));
    return cachedLocalizedName;
}

const std::string& StructureDefinition::LocalizedFlavor() const {
    if (cachedLocalizedDescription.empty())
        cachedLocalizedDescription = Localize(fmt::format("Structure {} Flavor", Id));
    return cachedLocalizedDescription;
}

std::string StructureDefinition::BuildDescription() const {
    return LocalizationDatabase::Instance().GetText(fmt::format("Structure {} Unique Build Desc", BuildingId), "");
}

int StructureDefinition::TotalSightRadius() const {
    // A domain generator has a radius above 1, so a town hall with a DomainRadius of 1 gets no
    // bonus.
    const bool hasBonus = IsDomainGenerator && IsTownHall();
    return Numeric::SaturatingAdd(
        SightRadius, hasBonus ? OstrelProgressionManager::Instance().GetExtraTownHallSight() : 0);
}

int StructureDefinition::TotalDomainRadius() const {
    const bool hasBonus = IsDomainGenerator && IsTownHall();
    return Numeric::SaturatingAdd(
        DomainRadius, hasBonus ? OstrelProgressionManager::Instance().GetExtraTownHallDomain() : 0);
}

bool StructureDefinition::IsValidTerrainForStructure(const TerrainEntity& terrainEntity, bool hasSandAnchors) const {
    if (terrainEntity.VisibleState != VisibleStates::Explored)
        return false;
    // Anchors open sand even to a structure whose terrain list lacks it, but only on explored
    // tiles, since that check comes first.
    if (hasSandAnchors && UseSandAnchors && terrainEntity.TerrainType == TerrainTypes::Sand)
        return true;
    return std::ranges::find(ValidTerrain, terrainEntity.TerrainType) != ValidTerrain.end();
}

bool StructureDefinition::IsValidForDomain(int domainId) const {
    if (BuiltAnywhere)
        return domainId == Domain::Unclaimed || domainId == Domain::Player;
    // A structure with a domain radius goes on unclaimed land, one without on land the player
    // already holds.
    return domainId == (DomainRadius != 0 ? Domain::Unclaimed : Domain::Player);
}

} // namespace Model
