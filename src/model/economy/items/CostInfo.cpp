/*
 * Splits a price text at the colon into a type and an amount, which stays 0 if it is missing or
 * does not parse.
 */
#include "model/economy/items/CostInfo.h"

#include "core/util/EnumUtil.h"
#include "core/util/Text.h"

namespace Model {

CostInfo::CostInfo(std::string_view text) {
    const std::vector<std::string> parts = Text::Split(text, ':');
    CostType = EnumUtil<CostTypes>::TryParse(parts[0]);
    if (parts.size() > 1)
        Amount = Text::TryParse<int64_t>(parts[1]).value_or(0);
}

} // namespace Model
