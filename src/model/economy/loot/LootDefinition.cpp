/*
 * Turns the records of loot entries and pool sizes into definitions, with pool names resolved to
 * runtime numbers. The loot type decides how an entry's Data is read, and limits that make no
 * sense throw a DataError.
 */
#include "model/economy/loot/LootDefinition.h"

#include "core/util/DataError.h"
#include "core/util/EnumUtil.h"
#include "core/util/RuntimeEnums.h"
#include "core/util/Text.h"

namespace Model {
namespace {

constexpr int DefaultSupplyTier = 3;
constexpr int DefaultSupplyAmount = 500;

// An empty name gets the number None and is not looked up.
int poolNumber(const std::string& name) {
    return name.empty() ? RuntimeEnums::None : RuntimeEnums::GetEnum(name);
}

} // namespace

LootDefinition::LootDefinition(const JsonData& data)
    : LootTypeEnum(EnumUtil<LootTypes>::TryParse(data.LootType)),
      LootPool(data.LootPool),
      LootPoolRuntimeEnum(poolNumber(LootPool)),
      Data(data.Data),
      MaxCount(data.MaxCount),
      Weight(data.Weight) {
    if (LootTypeEnum == LootTypes::LootPool) {
        DataInt = RuntimeEnums::GetEnum(Data);
    } else if (LootTypeEnum == LootTypes::Gems && !Data.empty()) {
        DataInt = Text::Parse<int32_t>(Data);
    } else if (LootTypeEnum == LootTypes::Supply && !Data.empty()) {
        const std::vector<std::string> pieces = Text::SplitToList(Data);
        // "2,300" gives tier 2 and amount 300, and "2" gives tier 2 and the default 500. An empty
        // Data never gets here and leaves both numbers at 0.
        DataInt = !pieces.empty() ? Text::Parse<int32_t>(pieces[0]) : DefaultSupplyTier;
        DataInt2 = pieces.size() > 1 ? Text::Parse<int32_t>(pieces[1]) : DefaultSupplyAmount;
        if (DataInt2 < 0)
            throw DataError("the amount of supply is negative");
    }
}

LootPoolDefinition::LootPoolDefinition(const JsonData& data)
    : LootPool(data.LootPool), LootPoolRuntimeEnum(poolNumber(LootPool)), MinLoot(data.MinLoot), MaxLoot(data.MaxLoot) {
    // Equal limits are allowed and fix the number of drops.
    if (MaxLoot < MinLoot)
        throw DataError("MaxLoot is below MinLoot");
}

} // namespace Model
