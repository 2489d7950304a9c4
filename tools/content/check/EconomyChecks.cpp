/*
 * Checks resources, items, loot, relics, the Ostrel progression and the variables in the loaded
 * databases. Each check names its subject with About, and the expectations that follow are
 * reported against it, so a new subject must be named before its first expectation. Ids that point
 * from one definition to another are looked up as well. The databases and the current variables
 * must be loaded before this runs.
 */
#include "content/check/Checks.h"
#include "core/state/Client.h"
#include "core/util/EnumUtil.h"
#include "core/util/RuntimeEnums.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/variables/VariablesDefinition.h"
#include "model/goals/ObjectiveTypes.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Model;

// The listed ids must exist whatever else the content defines.
void checkResources(Inspection& check) {
    check.About("the game");
    for (const char* id : {"Gem", "Gold", "Citizen", "Food", "Grass", "Wood", "Knowledge", "Swordman", "VictoryPoints",
             "TotalVictoryPoints", "Ore", "Stone", "Clay", "Planks", "Bricks", "Tools", "Cement", "Metal", "Glass"})
        check.ExpectResource(id);

    for (const auto& resource : ResourceDatabase::Instance().GetAllDefinitions()) {
        check.About("resource " + resource->Id);
        check.Expect(resource->Type != ResourceTypes::Invalid, "has an unknown type");
        check.ExpectText("Resource " + resource->Id + " Name");
        check.ExpectPicture(resource->Icon);
        for (const std::string& reagent : resource->ReagentIds)
            check.ExpectResource(reagent);
        // Food and supplies need a range above zero: 5 to 5 passes, while 0 to 5 does not.
        if (resource->IsFoodOrSupply())
            check.Expect(
                0 < resource->MinPerGold && resource->MinPerGold <= resource->MaxPerGold, "has no price in gold");
    }
}

void checkItems(Inspection& check) {
    check.About("the game").ExpectItem("ProductionBoost");
    check.ExpectItem("ResearchBoost");

    for (const auto& item : ItemDatabase::Instance().GetAllDefinitions()) {
        check.About("item " + item->Id);
        // The item's kind decides below which description, pictures and further data it needs.
        const bool isChest = item->ConsumableTypeEnum == ConsumableTypes::LootBox;
        check.ExpectText("Consumable " + item->Id + " Name");
        // The number expected of the description is 0 for a chest, 1 for a map boost and 2 for any
        // other item.
        check.ExpectText("Consumable " + item->Id + " Desc", isChest ? 0 : item->IsMapBoost() ? 1 : 2);
        check.ExpectPicture(item->Icon);
        check.ExpectItem(item->BaseId);
        // An empty id means that the item has no upgrade, and then no price is asked for.
        if (!item->UpgradeTo.empty()) {
            check.ExpectItem(item->UpgradeTo);
            check.Expect(item->HasUpgrade(), "has no price for its upgrade");
        }
        if (isChest) {
            check.ExpectLootPool(item->LootPoolRuntimeEnum);
            // A chest with the icon "box.png" also needs "box-opened.png".
            check.ExpectPicture(Text::Replace(item->Icon, ".png", "-opened.png"));
        } else {
            check.Expect(item->BoostTypeEnum != BoostTypes::None, "is neither a chest nor a known boost");
            // A map boost may have no duration; any other boost must last at least one tick.
            check.Expect(item->IsMapBoost() || item->DurationInTicks() > 0, "lasts no time");
            check.ExpectPicture(Text::Format("Art/Consumables/tier {0} boost glow.png", item->Tier));
        }
    }
}

// What a drop's data means depends on its type: an item is named by Data, while a supply's tier
// and a nested pool are in DataInt.
void checkDrop(Inspection& check, const LootDefinition& drop) {
    const auto supplies = ResourceDatabase::Instance().GetAllSupplyAndFoodResources();
    switch (drop.LootTypeEnum) {
    case LootTypes::Supply:
        // One supply at or below the tier is enough, so a drop of tier 2 passes if there are only
        // supplies of tier 1.
        check.Expect(std::ranges::any_of(supplies, [&](const auto& supply) { return supply->Tier <= drop.DataInt; }),
            "drops supplies of a tier that has none");
        break;
    case LootTypes::Item: return check.ExpectItem(drop.Data);
    case LootTypes::LootPool: return check.ExpectLootPool(drop.DataInt);
    // A relic needs no data and gems need a positive amount. Any other type that gets here is
    // reported.
    default:
        check.Expect(
            drop.LootTypeEnum == LootTypes::Relic || (drop.LootTypeEnum == LootTypes::Gems && drop.DataInt > 0),
            "has a drop that gives nothing");
    }
}

void checkLoot(Inspection& check) {
    const LootDatabase& loot = LootDatabase::Instance();
    check.About("the ruins").ExpectLootPool(RuntimeEnums::GetEnum("Ruins"));
    // This loop finds pools without drops, and the one after it drops whose pool is not defined.
    for (const auto& pool : loot.GetAllLootPoolDefinitions()) {
        check.About("loot pool " + pool->LootPool);
        check.Expect(pool->MinLoot <= pool->MaxLoot, "has a minimum above its maximum");
        check.Expect(!loot.GetLootDefinitionsByPoolType(pool->LootPoolRuntimeEnum).empty(), "is empty");
    }
    for (const auto& [pool, drops] : loot.GetAllLootDefinitions()) {
        for (const auto& drop : drops) {
            check.About("loot of " + drop->LootPool).ExpectLootPool(pool);
            checkDrop(check, *drop);
        }
    }
}

void checkRelics(Inspection& check) {
    const RelicCollectionDatabase& relics = RelicCollectionDatabase::Instance();
    check.About("the game")
        .Expect(relics.GetDefinitionById("Collection01") != nullptr, "needs the relics Collection01");
    for (const auto& collection : relics.GetAllDefinitions()) {
        check.About("relic collection " + collection->Id);
        check.ExpectText("RelicCollection " + collection->Id + " Name");
        // The names and flavours of relics are numbered from 1, but their icons are fetched from
        // 0.
        for (int index = 0; index < collection->RelicCount; ++index) {
            check.ExpectText(Text::Format("Relic {0}-{1} Name", collection->Id, index + 1));
            check.ExpectText(Text::Format("Relic {0}-{1} Flavor", collection->Id, index + 1));
            // Until it is found, a relic shows only its shape.
            check.ExpectPicture(collection->GetRelicIcon(index), Inspection::Seen::AsShape);
        }
        if (!collection->RewardItem.empty())
            check.ExpectItem(collection->RewardItem);
        // The reward is optional, but if given it must name a value of CampaignObjectiveTypes.
        const std::string& victory = collection->RewardVictory;
        check.Expect(victory.empty() || EnumUtil<CampaignObjectiveTypes>::Find(victory),
            "unlocks the unknown objective \"{0}\"", victory);
    }
}

void checkOstrel(Inspection& check) {
    const OstrelProgressionDatabase& ostrel = OstrelProgressionDatabase::Instance();
    check.About("the Ostrel").ExpectText("Format Requires Ostrel Level X", 1);
    // The running sum of the steps up to the current level. Steps of 10, 15 and 25 need totals of
    // 10, 25 and 50.
    int64_t total = 0;
    for (int level = 1; level <= ostrel.GetMaxOstrelLevel(); ++level) {
        const auto definition = ostrel.GetOstrelLevelDefinitionByLevel(level);
        check.About(Text::Format("Ostrel level {0}", level));
        // The result of the expectation guards the pointer. A missing level adds nothing to the
        // sum, so the levels after it may be reported as well.
        if (check.Expect(definition != nullptr, "is missing"))
            check.Expect(
                definition->TotalVP == (total += definition->DeltaVP), "has a total that is not the steps' sum");
    }

    for (const auto& upgrade : ostrel.GetAllOstrelUpgradeDefinitions()) {
        check.About("Ostrel upgrade " + upgrade->IdName);
        check.Expect(upgrade->OstrelUpgradeType != OstrelUpgradeTypes::None, "has an unknown type");
        // Upgrades are held against the highest level of the progression walked above.
        check.Expect(upgrade->OstrelLevel <= ostrel.GetMaxOstrelLevel(), "needs a level that cannot be reached");
        check.ExpectText("OstrelUpgrade " + upgrade->IdName + " Name");
        // An upgrade with an amount above zero is expected to have one argument in its
        // description, and any other none.
        check.ExpectText("OstrelUpgrade " + upgrade->IdName + " Desc", upgrade->Amount > 0 ? 1 : 0);
        check.ExpectPicture(upgrade->Icon);
        if (upgrade->OstrelUpgradeType == OstrelUpgradeTypes::Research)
            check.ExpectResearch(upgrade->Target);
        // The bonus is a share of the price: 0.9 leaves a tenth of it, while 1 would leave
        // nothing.
        if (upgrade->OstrelUpgradeType == OstrelUpgradeTypes::ReductionBonus)
            check.Expect(upgrade->MaxTotalBonus < 1, "can bring a price down to nothing");
    }
}

void checkVariables(Inspection& check) {
    // The pointer is not tested here; whoever loads the databases has to make sure that the
    // variables exist.
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    check.About("the variables");
    // The smallest of the four stands for them all: if it is positive, so are the others.
    check.Expect(std::min({variables.UpgradeTimeframeInMinutes, variables.AirshipFillTimeframeInMinutes,
                     variables.AirshipFillTimeInMinutes, variables.AssistIslandIncrement}) > 0,
        "have a time frame or an increment that is not positive");
    // Equal bounds pass, which fixes the value instead of giving a range.
    check.Expect(variables.MinRelics <= variables.MaxRelics && variables.PacifyMinFactor <= variables.PacifyMaxFactor &&
                     variables.AssistStartCostMin <= variables.AssistStartCostMax &&
                     variables.ManufactureObjMinExtra <= variables.ManufactureObjMaxExtra &&
                     variables.MinEnemySpawnPercent <= variables.MaxEnemySpawnPercent,
        "have a minimum above its maximum");
}

} // namespace

void CheckEconomy(Inspection& inspection) {
    checkResources(inspection);
    checkItems(inspection);
    checkLoot(inspection);
    checkRelics(inspection);
    checkOstrel(inspection);
    checkVariables(inspection);
}

} // namespace Content
