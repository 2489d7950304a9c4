/*
 * Holds the arithmetic and the text form of the leader's points. Points move between the available
 * pool and the four stats, so their total is what ties the methods together: a reset pours the
 * stats back into the pool, and the delta check demands that the stats gain exactly what the pool
 * loses. The two member lists below drive the loops, so a new stat has to be added to them as well
 * as to ToString and FindStat.
 */
#include "model/economy/progression/LeaderStatInfo.h"

#include "core/util/Numeric.h"
#include "core/util/Text.h"

#include <algorithm>
#include <array>

namespace Model {
namespace {

constexpr std::array Stats{
    &LeaderStatInfo::Amiable, &LeaderStatInfo::Belligerent, &LeaderStatInfo::Industrious, &LeaderStatInfo::Curios};

// The numbers of the comma form in their order. The tribe follows them.
constexpr std::array Numbers{&LeaderStatInfo::AvailablePoints, &LeaderStatInfo::Amiable, &LeaderStatInfo::Belligerent,
    &LeaderStatInfo::Industrious, &LeaderStatInfo::Curios, &LeaderStatInfo::ResetCount};

// The server checks records that anyone may have sent, so sums must not wrap.
int64_t spentPoints(const LeaderStatInfo& info) {
    int64_t sum = 0;
    for (const auto stat : Stats)
        sum += info.*stat;
    return sum;
}

} // namespace

LeaderStatInfo LeaderStatInfo::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Text::SplitToList(text);
    // Six numbers and the tribe make seven pieces at least; pieces beyond the seventh are ignored.
    // One bad number discards the whole record, so no half-read one gets out.
    if (pieces.size() <= Numbers.size())
        return {};

    LeaderStatInfo info{.Tribe = pieces[Numbers.size()]};
    for (size_t i = 0; i < Numbers.size(); ++i) {
        const std::optional<int32_t> number = Text::TryParse<int32_t>(pieces[i]);
        if (!number)
            return {};
        info.*Numbers[i] = *number;
    }
    return info;
}

std::string LeaderStatInfo::ToString() const {
    return Text::Format(
        "{0},{1},{2},{3},{4},{5},{6}", AvailablePoints, Amiable, Belligerent, Industrious, Curios, ResetCount, Tribe);
}

int* LeaderStatInfo::FindStat(LeaderStatTypes type) {
    switch (type) {
    case LeaderStatTypes::Amiable: return &Amiable;
    case LeaderStatTypes::Belligerent: return &Belligerent;
    case LeaderStatTypes::Industrious: return &Industrious;
    case LeaderStatTypes::Curios: return &Curios;
    default: return nullptr;
    }
}

bool LeaderStatInfo::HasSpentPoints() const {
    return std::ranges::any_of(Stats, [this](auto stat) { return this->*stat != 0; });
}

int LeaderStatInfo::GetTotalPoints() const {
    // The -1 of a record that has not arrived counts as 0 here. "3,2,0,1,0,0,None" totals 3 + 2 +
    // 1 = 6.
    return Numeric::Saturate<int>(spentPoints(*this) + std::max(AvailablePoints, 0));
}

void LeaderStatInfo::ResetStats() {
    // The total must be taken before the stats are cleared, or the spent points would be lost.
    AvailablePoints = GetTotalPoints();
    for (const auto stat : Stats)
        this->*stat = 0;
    ResetCount = Numeric::SaturatingAdd(ResetCount, 1);
}

bool LeaderStatInfo::IsValidDelta(const LeaderStatInfo& next) const {
    // The sums also match when a player spends points that were never there.
    const bool isOverdrawn = next.AvailablePoints < std::min(AvailablePoints, 0);
    const bool hasLoweredStat = std::ranges::any_of(Stats, [&](auto stat) { return next.*stat < this->*stat; });
    // Going from 3 available to 1 needs the stats to rise by exactly 2. The subtraction is done in
    // 64 bits so that extreme values cannot wrap into a match.
    return !isOverdrawn && !hasLoweredStat && next.ResetCount >= ResetCount &&
           spentPoints(next) - spentPoints(*this) == int64_t{AvailablePoints} - next.AvailablePoints;
}

} // namespace Model
