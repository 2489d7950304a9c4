#pragma once

#include "support/play/Hands.h"

namespace Play {

// The next move towards finishing the island and flying on, from what a player could know. It never spends a gem nor
// uses an item. Told of a coming absence, it sets the research up for that.
Move ChooseMove(int64_t secondsAway = 0);

} // namespace Play
