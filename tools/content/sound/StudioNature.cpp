/*
 * Builds an ambience loop of score.Ringing seconds by adding filtered noise and gliding sine tones
 * into one buffer. Breaths come first and birds after, drawing from the same dice, so a change to
 * one shifts the random values of those that follow. The breaths' level swells in step with the
 * loop, and syllables that run past its end go on at its beginning.
 */
#include "content/sound/Studio.h"

#include "content/Dice.h"

#include <cmath>
#include <numbers>

namespace Content {
namespace {

using std::numbers::pi;

// A whole number of swells fills the loop, so its end meets its beginning.
void addBreath(Recording& loop, const Breath& breath, Dice& dice) {
    constexpr double Lull = 0.25, RumbleCutoff = 90;
    const double smoothing = 1 - std::exp(-2 * pi * breath.Cutoff / Recording::Rate);
    // For a cutoff far below the sample rate, 1 - exp(-x) is very nearly x, so x itself serves
    // here.
    const double rumbleSmoothing = 2 * pi * RumbleCutoff / Recording::Rate;
    const double phase = dice.Between(0, pi);
    const size_t frames = loop.Frames(), runUp = Recording::FrameAt(0.1);
    for (size_t channel = 0; channel < Recording::Channels; ++channel) {
        double rough = 0, smooth = 0, rumble = 0;
        // The filters start from silence. The first tenth of a second lets them rise to their
        // usual level and is not stored.
        for (size_t step = 0; step < runUp + frames; ++step) {
            rough += (dice.Between(-1, 1) - rough) * smoothing;
            smooth += (rough - smooth) * smoothing;
            // Follows the lowest part of the noise, which is subtracted below, leaving a band
            // between the two cutoffs.
            rumble += (smooth - rumble) * rumbleSmoothing;
            if (step < runUp)
                continue;
            const size_t frame = step - runUp;
            const double progress = static_cast<double>(frame) / static_cast<double>(frames);
            const double wave = std::sin(pi * breath.Swells * progress + phase + 0.2 * static_cast<double>(channel));
            // The squared sine runs from 0 to 1, so the level moves between a quarter of
            // breath.Level and all of it. Squaring also makes each half turn a full swell, which
            // is why the wave uses pi and not 2 * pi.
            const double level = breath.Level * (Lull + (1 - Lull) * wave * wave);
            loop.Samples[frame * Recording::Channels + channel] += static_cast<float>((smooth - rumble) * level);
        }
    }
}

void addSyllable(Recording& loop, const Bird& bird, double start, double pitch, double level, double pan) {
    const size_t frames = Recording::FrameAt(bird.SyllableLength);
    double phase = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double progress = static_cast<double>(frame) / static_cast<double>(frames);
        const double warble = 1 + 0.02 * std::sin(2 * pi * 45 * progress * bird.SyllableLength);
        // Adding up the phase step by step keeps the wave unbroken while its pitch glides and
        // warbles.
        phase += 2 * pi * std::lerp(bird.FromHertz, bird.ToHertz, progress) * pitch * warble / Recording::Rate;
        // The squared sine starts and ends at zero, so a syllable does not click.
        const double sample = std::sin(phase) * std::pow(std::sin(pi * progress), 2) * level;
        const size_t at = (Recording::FrameAt(start) + frame) % loop.Frames() * Recording::Channels;
        loop.Samples[at] += static_cast<float>(sample * (1 - pan));
        loop.Samples[at + 1] += static_cast<float>(sample * pan);
    }
}

void addBird(Recording& loop, const Bird& bird, double seconds, Dice& dice) {
    constexpr double EchoDelay = 0.13, EchoLevel = 0.2;
    for (int call = 0; call < bird.Calls; ++call) {
        // Each call has an equal slot and begins in its first four fifths. With 4 calls in 20 s,
        // call 1 begins between 5 and 9 s.
        double start = (call + dice.Between(0, 0.8)) * seconds / bird.Calls;
        const double pan = dice.Between(0.1, 0.9), level = bird.Level * dice.Between(0.4, 1);
        for (int syllable = 0; syllable < bird.Syllables; ++syllable) {
            const double pitch = dice.Between(0.93, 1.07);
            addSyllable(loop, bird, start, pitch, level, pan);
            // The echo comes from the opposite side, at a fifth of the level.
            addSyllable(loop, bird, start + EchoDelay, pitch, level * EchoLevel, 1 - pan);
            start += bird.SyllableLength * dice.Between(1.3, 1.7);
        }
    }
}

} // namespace

Recording RecordNature(const Score& score) {
    Recording loop(score.Ringing);
    Dice dice(1);
    for (const Breath& breath : score.Breaths)
        addBreath(loop, breath, dice);
    for (const Bird& bird : score.Birds)
        addBird(loop, bird, score.Ringing, dice);
    return loop;
}

} // namespace Content
