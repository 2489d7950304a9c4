#pragma once

#include "content/sound/Recording.h"
#include "content/sound/Score.h"

namespace Content {

// Plays a score's voices on the sound font.
Recording RecordInstruments(const Score& score);
// Synthesises a score's breaths and birds into a loop that joins without a seam.
Recording RecordNature(const Score& score);

} // namespace Content
