/*
 * Builds an upgrade from its content record, and answers what the next level costs, whether it may
 * be bought and how it is described. The constructor works out the caps and parses the type names
 * once, so the bonus rules only read plain fields.
 */
#include "model/economy/progression/OstrelUpgradeDefinition.h"

#include "core/data/LocalizationDatabase.h"
#include "core/util/EnumUtil.h"
#include "core/util/Numeric.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"

namespace Model {
namespace {

// A cap that the content leaves at zero is no cap.
double capOrNone(double cap) {
    constexpr double SmallestCap = 0.0001;
    constexpr double NoCap = 9'999'999;
    return cap < SmallestCap ? NoCap : cap;
}

} // namespace

// The caps are computed from Amount, MaxLevel and MaxStatAmount, so those members must stay
// declared before them. Ten levels of 0.05 cap the bought part at 0.5; a MaxLevel of 0 makes the
// product 0, which means no cap.
OstrelUpgradeDefinition::OstrelUpgradeDefinition(const JsonData& data)
    : Id(data.Id),
      IdAsString(std::to_string(Id)),
      IdName(data.IdName),
      Sort(data.Sort),
      Active(data.Active),
      Target(data.Target),
      OstrelLevel(data.OstrelLevel),
      Amount(data.Amount),
      StartCost(data.StartCost),
      IncrementCost(data.IncrementCost),
      MaxLevel(data.MaxLevel),
      StatAmount(data.StatAmount),
      MaxStatAmount(data.MaxStatAmount),
      Icon(Text::Format("Art/{0}.png", data.Icon)),
      MaxOstrelBonus(capOrNone(Amount * MaxLevel)),
      MaxStatBonus(capOrNone(MaxStatAmount)),
      MaxTotalBonus(capOrNone(MaxStatAmount + Amount * MaxLevel)),
      LeaderStatType(EnumUtil<LeaderStatTypes>::TryParse(data.StatType)),
      OstrelUpgradeType(EnumUtil<OstrelUpgradeTypes>::TryParse(data.Type)) {
    using enum OstrelUpgradeTypes;
    // The type decides which enum Target is read as. For the other types the four fields stay None
    // and Target is used as text.
    switch (OstrelUpgradeType) {
    case AddedBonus: AddedBonusType = EnumUtil<AddedBonusTypes>::TryParse(Target); break;
    case IncreaseMax: IncreaseMaxType = EnumUtil<IncreaseMaxTypes>::TryParse(Target); break;
    case ReductionBonus: ReductionBonusType = EnumUtil<ReductionBonusTypes>::TryParse(Target); break;
    case Unlock: FeatureUnlockType = EnumUtil<FeatureUnlockTypes>::TryParse(Target); break;
    default: break;
    }
}

int64_t OstrelUpgradeDefinition::GetUpgradeCost(int currentLevel) const {
    // Widened before multiplying, so that a high level can't overflow an int. A start of 100 and
    // an increment of 50 make the step from level 2 cost 200.
    return StartCost + int64_t{currentLevel} * IncrementCost;
}

bool OstrelUpgradeDefinition::VerifyCanLevelUpUpgrade(int currentLevel, int64_t spendableVP, int64_t lifetimeVP) const {
    // Lifetime points decide the Ostrel level, and spendable points pay, so spending never locks
    // an upgrade again.
    if (OstrelProgressionDatabase::Instance().GetOstrelLevel(lifetimeVP) < OstrelLevel)
        return false;
    if (MaxLevel > 0 && currentLevel >= MaxLevel)
        return false;
    return spendableVP >= GetUpgradeCost(currentLevel);
}

std::string OstrelUpgradeDefinition::GetLocalizedName() const {
    return Localize(Text::Format("OstrelUpgrade {0} Name", IdName));
}

std::string OstrelUpgradeDefinition::GetLocalizedDescription(int ostrelLevel, int currentLevel) const {
    if (ostrelLevel < OstrelLevel)
        return Localize("Format Requires Ostrel Level X", OstrelLevel);
    const std::string key = Text::Format("OstrelUpgrade {0} Desc", IdName);
    if (Amount <= 0)
        return Localize(key);

    // Before the first purchase it tells what that would bring.
    const double value = (currentLevel == 0 ? 1 : currentLevel) * Amount;
    // Amount picks the format, not the value: 0.5 at level 3 is still a percentage, 150.
    if (Amount < 1)
        return Localize(key, Numeric::ToInt32(value * 100));
    return Localize(key, Inventory::FormatNumber(Numeric::ToInt64(value)));
}

} // namespace Model
