/*
 * Checks that score text becomes notes with the right pitch and timing, and that building it gives
 * repeatable, playable audio files.
 */
#include "content/sound/Score.h"
#include "content/sound/Sounds.h"
#include "core/util/DataError.h"
#include "core/util/SafeFile.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>

namespace Content {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

const std::string Opening = "song A 0.5 1\ntempo 120\nvoice 46 80 0\n";

// At tempo 120 a beat lasts 0.5 s. C4 fills one beat, the rest two, so the chord starts at 1.5 and
// its four beats end at 3.5. The figure then plays note 1 of C3+G3, two beats later note 0, and
// both ring until the chord ends at 5.
TEST(Score, PhrasesRestsChordsAndFiguresBecomeTimedNotes) {
    const auto scores = ReadScores("a", Opening + "phrase p C4 | -:2 Bb3+F#4:4\nplay p\nfigure 1 2 0 1\nplay C3+G3:3");
    EXPECT_THAT(
        scores.at(0).Voices.at(0).Notes, ElementsAre(FieldsAre(60, 0, 0.5), FieldsAre(58, 1.5, 2),
                                             FieldsAre(66, 1.5, 2), FieldsAre(55, 3.5, 1.5), FieldsAre(48, 4.5, 0.5)));
    EXPECT_THAT([] { ReadScores("a", Opening + "play chorus"); },
        testing::ThrowsMessage<DataError>(testing::HasSubstr("a:4: 'chorus' is neither")));
}

TEST(Sounds, TheSameScoreGivesTheSameBytesAndTheyPlay) {
    const TempFolder folder;
    const std::string song = "/content/Android/music/A.qmb";
    SafeFile::Write(folder / "source/sound/a.score", Opening + "play C4 E4:3");
    BuildSounds(folder / "source", folder / "one/content");
    BuildSounds(folder / "source", folder / "two/content");
    EXPECT_TRUE(SafeFile::Read(folder / "one" + song) == SafeFile::Read(folder / "two" + song));

    SF_INFO info{};
    SNDFILE* file = sf_open((folder / "one" + song).c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    EXPECT_EQ(sf_readf_float(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    // The notes take four beats, or 2 s, so the file is expected to run on for about a second
    // after them.
    EXPECT_NEAR(static_cast<double>(info.frames) / info.samplerate, 3, 0.1);
    EXPECT_NEAR(std::max(std::ranges::max(samples), -std::ranges::min(samples)), 0.5, 0.06);
}

} // namespace
} // namespace Content
