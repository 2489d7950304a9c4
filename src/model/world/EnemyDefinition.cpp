/*
 * Works out how strong an enemy or ally starts and what pacifying or assisting it costs. Enemy
 * power and both kinds of price grow with the island number through grownForIsland, while an
 * ally's stage grows in steps. An ally's power holds its stage in the millions and a random
 * variation below that; GetNewInitialAssistPower packs the two and GetAssistCost takes the stage
 * back out. Prices depend on the order of draws from the caller's generator, so adding, dropping
 * or reordering a draw changes the price for the same seed.
 */
#include "model/world/EnemyDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "core/util/RandomDraw.h"
#include "core/util/RuntimeEnums.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/world/StructureDefinition.h"

#include <algorithm>

namespace Model {

namespace {

constexpr double PowerSpread = 0.1;
constexpr int MostPacifyKinds = 3;
constexpr int FewestAssistKinds = 2;
constexpr int MostAssistKinds = 4;

const VariablesDefinition& variables() {
    return *Client::Instance().CurrentVariables;
}

// Every island after the first adds the same share of the first island's figure.
int grownForIsland(int figure, double multiplier, int islandNumber) {
    // The growth is linear, not compound: 100 with a multiplier of 0.5 is 100 on island 1, 150 on
    // island 2 and 200 on island 3.
    return Numeric::ToInt32(figure + (islandNumber - 1) * (figure * multiplier));
}

// Allies grow more demanding every few islands.
int assistSteps(int islandNumber) {
    // With an increment of 3, islands 1 and 2 give 0 and islands 3 to 5 give 1. The lower limit of
    // 1 keeps a zero setting from dividing by zero.
    return islandNumber / std::max(1, variables().AssistIslandIncrement);
}

// An empty list means that this type asks for nothing. For a construction site, any stage other
// than 1 and 2, including 0, falls through to the last list.
std::vector<std::string_view> assistResourceIds(EnemyTypes type, int64_t stage) {
    if (type == EnemyTypes::FriendlyBase)
        return {"Wood", "Grass", "Ore", "Stone"};
    if (type != EnemyTypes::FriendlyConstruction)
        return {};
    if (stage == 1)
        return {"Wood", "Clay", "Stone", "Food"};
    if (stage == 2)
        return {"Planks", "Bricks", "Tools", "Stone", "Food"};
    return {"Cement", "Metal", "Glass", "Planks", "Bricks"};
}

// A resource that the content lacks is not asked for.
void addCost(std::vector<ResourceCost>& costs, std::string_view resourceId, int64_t amount) {
    if (const auto resource = ResourceDatabase::Instance().GetDefinitionById(resourceId))
        costs.push_back({resource, amount});
}

} // namespace

// The argument is moved into Data, so the initializers here and those in the class must read Data
// and not the argument. This works because Data is declared before the other fields, and members
// are initialized in the order of their declaration.
EnemyDefinition::EnemyDefinition(JsonData data)
    : Data(std::move(data)),
      Icon(StructureSpritePath(Data.Icon)),
      LootPoolRuntimeEnum(Data.LootPool.empty() ? RuntimeEnums::None : RuntimeEnums::GetEnum(Data.LootPool)),
      EnemyTypeEnum(EnumUtil<EnemyTypes>::TryParse(Data.EnemyType)) {}

std::string EnemyDefinition::LocalizedName() const {
    return Localize(fmt::format("Enemy {} Name", Id));
}

std::string EnemyDefinition::LocalizedFlavor() const {
    return Localize(fmt::format("Enemy {} Flavor", Id));
}

int EnemyDefinition::GetNewInitialPower(FastRandom& random, int islandNumber) const {
    const int lowest = grownForIsland(MinPower, variables().EnemyPowerIslandMultiplier, islandNumber);
    // MaxPower acts only as a switch here: zero means a fixed power, any other value allows up to
    // a tenth more. A MinPower of 100 on island 1 gives a spread of 10 above 100.
    const int spread = Data.MaxPower != 0 ? Numeric::ToInt32(lowest * PowerSpread) : 0;
    return random.Next(lowest, Numeric::SaturatingAdd(lowest, spread + 1));
}

int EnemyDefinition::GetNewInitialAssistPower(FastRandom& random, int islandNumber) const {
    const int variation = random.Next(PowerPerAssistStage);
    // The lower of two limits wins. With MinPower 1, MaxPower 4 and one step, they are 3 and 2, so
    // the stage is drawn from 1 to 2. The sums are done in 64 bits so that extreme content values
    // cannot overflow.
    const int64_t highestStage =
        std::min(int64_t{Data.MaxPower} - MinPower, int64_t{MinPower} + assistSteps(islandNumber));
    // An ally whose bounds leave no choice is at its lowest stage.
    const int64_t stage = random.Next(MinPower, std::max(MinPower, Numeric::Saturate<int>(highestStage + 1)));
    // The variation is below one stage's worth, so dividing by PowerPerAssistStage gives the stage
    // back: stage 2 with variation 345 is 2,000,345.
    return Numeric::Saturate<int>(variation + stage * PowerPerAssistStage);
}

std::vector<ResourceCost> EnemyDefinition::GetPacifistCost(FastRandom& random, int64_t attackPower,
    double tamingReduction, double diplomacyReduction, int islandNumber) const {
    // Negative power, which zombies have, is priced as zero.
    const int power = Numeric::Saturate<int>(std::max<int64_t>(0, attackPower));
    const auto bound = [&](int factor) {
        // Power 200 with a factor of 3 and a multiplier of 0.5 gives 600 on island 1 and 900 on
        // island 2.
        return grownForIsland(
            Numeric::SaturatingMultiply(power, factor), variables().EnemyPowerIslandMultiplier, islandNumber);
    };
    const int low = bound(variables().PacifyMinFactor);
    const int high = bound(variables().PacifyMaxFactor);

    std::vector<ResourceCost> costs;
    // Animals ask for food alone and use the taming reduction; all other types draw from the
    // resource pool and use the diplomacy reduction.
    if (EnemyTypeEnum == EnemyTypes::Animal) {
        addCost(costs, ResourceIds::Food, Numeric::Scale(random.Next(low, high), tamingReduction));
        return costs;
    }

    auto pool = ResourceDatabase::Instance().GetPacifistResourcesUpToTier(PacifyTier);
    // Asks for one to three kinds, or fewer when the pool runs out first.
    for (int kinds = random.Next(1, MostPacifyKinds + 1); kinds > 0 && !pool.empty(); --kinds) {
        const auto resource = TakeRandom(pool, random);
        costs.push_back({resource, Numeric::Scale(random.Next(low, high), diplomacyReduction)});
    }
    return costs;
}

std::vector<ResourceCost> EnemyDefinition::GetAssistCost(
    FastRandom& random, int64_t attackPower, int islandNumber) const {
    // No steps allow 2 kinds, one step allows 3, and two or more allow 4.
    const int mostKinds = FewestAssistKinds + std::min(MostAssistKinds - FewestAssistKinds, assistSteps(islandNumber));
    const int low = grownForIsland(variables().AssistStartCostMin, variables().AssistIslandMultiplier, islandNumber);
    const int high = grownForIsland(variables().AssistStartCostMax, variables().AssistIslandMultiplier, islandNumber);

    std::vector<ResourceCost> costs;
    auto pool = assistResourceIds(EnemyTypeEnum, attackPower / PowerPerAssistStage);
    for (int kinds = random.Next(FewestAssistKinds, mostKinds + 1); kinds > 0 && !pool.empty(); --kinds) {
        const std::string_view resourceId = TakeRandom(pool, random);
        // The amount is drawn even if addCost then drops the resource, so a missing resource uses
        // up one of the kinds and leaves the later draws as they were.
        addCost(costs, resourceId, random.Next(low, high));
    }
    return costs;
}

} // namespace Model
