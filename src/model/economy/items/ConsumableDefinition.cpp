/*
 * Turns one content record into a tier of an item, and derives its upgrade state, duration and
 * texts from the fields. The item type decides how the constructor reads ItemData, and the boost
 * type set there later selects the description.
 */
#include "model/economy/items/ConsumableDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "core/util/RuntimeEnums.h"
#include "core/util/Ticks.h"

namespace Model {

// A base id "Speed" stays "Speed" for tiers 0 and 1 and becomes "Speed3" for tier 3.
ConsumableDefinition::ConsumableDefinition(const JsonData& data)
    : Id(data.Tier < 2 ? data.Id : data.Id + std::to_string(data.Tier)),
      BaseId(data.Id),
      Tier(data.Tier),
      ConsumableTypeEnum(EnumUtil<ConsumableTypes>::TryParse(data.ItemType)),
      UpgradeTo(data.UpgradeTo),
      ShowOnMap(data.ShowOnMap),
      Amount(data.Amount),
      TimeInMinutes(data.TimeInMinutes),
      TimeInHours(data.TimeInHours),
      Priority(data.Priority),
      Icon(Text::Format("Art/Consumables/{0}.png", data.Icon)) {
    // For other item types the boost type stays None and the pool number stays 0.
    if (ConsumableTypeEnum == ConsumableTypes::Boost)
        BoostTypeEnum = EnumUtil<BoostTypes>::TryParse(data.ItemData);
    if (ConsumableTypeEnum == ConsumableTypes::LootBox)
        LootPoolRuntimeEnum = RuntimeEnums::GetEnum(data.ItemData);
    if (!data.UpgradeCost.empty())
        UpgradeCost.emplace(data.UpgradeCost);
}

bool ConsumableDefinition::HasUpgrade() const {
    // An upgrade needs both a target and a cost of a known type. The optional is tested before it
    // is dereferenced.
    return !UpgradeTo.empty() && UpgradeCost && UpgradeCost->CostType != CostInfo::CostTypes::Undefined;
}

bool ConsumableDefinition::IsMapBoost() const {
    return BoostTypeEnum == BoostTypes::MapReveal || BoostTypeEnum == BoostTypes::RuinsReveal;
}

int64_t ConsumableDefinition::DurationInTicks() const {
    // Each part is one tick short, so that a fresh hour reads 59:59 at once.
    const int64_t minutes = TimeInMinutes * TicksPerMinute - 1;
    // A part of 0 still loses its tick: 30 minutes and 0 hours give 30 minutes less 2 ticks, and 0
    // for both gives -2.
    const int64_t hours = Numeric::SaturatingSubtract(Numeric::SaturatingMultiply(TicksPerHour, TimeInHours), 1);
    return Numeric::SaturatingAdd(minutes, hours);
}

std::string ConsumableDefinition::LocalizedName() const {
    // The key uses the tiered id, so each tier has a name of its own.
    return Localize(Text::Format("Consumable {0} Name", Id));
}

std::string ConsumableDefinition::LocalizedDesc() const {
    return Localize(Text::Format("Consumable {0} Desc", Id));
}

std::string ConsumableDefinition::GetDescription() const {
    // A lambda, so that the time text is built just for the boosts that show it.
    const auto duration = [this] {
        return LocalizationDatabase::Instance().GetTimeFrameText(TimeInMinutes, TimeInHours);
    };
    switch (BoostTypeEnum) {
    case BoostTypes::Production:
    // The amount is a share here, so 0.25 is shown as 25.
    case BoostTypes::Research: return Text::Format(LocalizedDesc(), Amount * 100, duration());
    case BoostTypes::ScoutRadius:
    case BoostTypes::TapMultiplier: return Text::Format(LocalizedDesc(), Amount, duration());
    case BoostTypes::MapReveal:
    case BoostTypes::RuinsReveal: return Text::Format(LocalizedDesc(), Amount);
    case BoostTypes::None: break;
    }
    // Reached when the boost type is None: a loot box shows its plain text, and anything else gets
    // an empty one.
    return ConsumableTypeEnum == ConsumableTypes::LootBox ? LocalizedDesc() : "";
}

} // namespace Model
