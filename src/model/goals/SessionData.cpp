/*
 * Adds up named counters and joins them into one text.
 */
#include "model/goals/SessionData.h"

#include "core/util/Numeric.h"
#include "core/util/Text.h"

#include <algorithm>

namespace Model {

void SessionData::Add(const std::string& categoryName, int count) {
    int& total = categories[categoryName];
    total = Numeric::SaturatingAdd(total, count);
    HasSessionData = true;
}

std::string SessionData::GetCompiledString() const {
    std::vector<std::string> entries;
    for (const auto& [name, count] : categories)
        entries.push_back(Text::Format("{0},{1},", name, count));
    // The map orders by name alone; with the comma included, "A b,1," comes before "A,2," because
    // a space sorts below a comma.
    std::ranges::sort(entries);
    return Text::Join(entries, "");
}

} // namespace Model
