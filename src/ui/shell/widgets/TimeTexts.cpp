/*
 * Picks the largest unit that fits and adds one to the whole hours or minutes, so 3599 seconds
 * read as 60 minutes; seconds stay exact.
 */
#include "ui/shell/widgets/TimeTexts.h"

#include "core/data/LocalizationDatabase.h"
#include "core/services/GameNamespace.h"

namespace Game::TimeTexts {

std::string Short(int64_t seconds) {
    constexpr int64_t Minute = 60, Hour = 60 * Minute;
    if (seconds >= Hour)
        return Localize("Format Time Small Hours", seconds / Hour + 1);
    if (seconds >= Minute)
        return Localize("Format Time Small Minutes", seconds / Minute + 1);
    return Localize("Format Time Small Seconds", seconds);
}

} // namespace Game::TimeTexts
