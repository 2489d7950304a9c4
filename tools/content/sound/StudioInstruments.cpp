/*
 * Plays a score's notes through FluidSynth into a recording. The voices become one list of key
 * events in order of time; the synthesiser then renders up to the next event and applies it, in
 * turn, so that each key change falls on its own frame. The event list and the synthesiser both
 * number channels by a voice's place in the score, and must go on agreeing.
 */
#include "content/sound/Studio.h"

#include "content/Dice.h"
#include "core/util/DataError.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Content {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int PanController = 10, ReverbController = 91, CentrePan = 64;

// A key going down, or with velocity 0 coming up.
struct KeyEvent {
    size_t Frame = 0;
    int Velocity = 0, Channel = 0, Key = 0;

    // Compares the members as declared, so Frame must stay first and Velocity second. At the same
    // frame a release, having velocity 0, sorts before a press, and a key struck again at that
    // moment is not silenced at once.
    auto operator<=>(const KeyEvent&) const = default;
};

// Songs are played a little unevenly, as people would; effects are exact.
std::vector<KeyEvent> perform(const Score& score) {
    const double looseness = score.Kind == ScoreKind::Song ? 1 : 0;
    Dice dice(1);
    std::vector<KeyEvent> events;
    int channel = 0;
    for (const Voice& voice : score.Voices) {
        for (const Note& note : voice.Notes) {
            const int velocity = voice.Velocity + static_cast<int>(dice.Between(-6, 6) * looseness);
            const size_t start = Recording::FrameAt(note.Start + dice.Between(0, 0.014) * looseness);
            // The lower bound is 1 because a velocity of 0 would turn the press into a release.
            events.push_back({start, std::clamp(velocity, 1, 127), channel, note.Key});
            // Timed from the written start, not the loosened one. A note at 2 s that lasts 0.5 s
            // comes up at 2.49 s, a little before one that follows at 2.5 s.
            events.push_back({Recording::FrameAt(note.Start + note.Length * 0.98), 0, channel, note.Key});
        }
        ++channel;
    }
    std::ranges::sort(events);
    return events;
}

class Synthesiser {
public:
    explicit Synthesiser(const Score& score) {
        // FluidSynth sets up shared tables along with its first synthesiser.
        static std::mutex creationLock;
        {
            const std::scoped_lock lock(creationLock);
            settings.reset(new_fluid_settings());
            fluid_settings_setnum(settings.get(), "synth.sample-rate", Recording::Rate);
            fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
            fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
            fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
            fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
            fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
            synth.reset(new_fluid_synth(settings.get()));
        }
        // Without a synthesiser the loader is not called, and both failures end in the same error.
        const int font = synth ? fluid_synth_sfload(synth.get(), SoundFont, 0) : FLUID_FAILED;
        if (font == FLUID_FAILED)
            throw DataError(std::string("The sound font ") + SoundFont + " cannot be loaded");

        int channel = 0;
        for (const Voice& voice : score.Voices) {
            const bool drums = voice.Program == Voice::Drums;
            // Fails for a voice beyond the last channel as well as for a program the font lacks.
            if (fluid_synth_program_select(
                    synth.get(), channel, font, drums ? Voice::Drums : 0, drums ? 0 : voice.Program) == FLUID_FAILED)
                throw DataError(score.Name + ": no channel or instrument for program " + std::to_string(voice.Program));
            // Pan is an offset from the centre: -64 to 63 covers the controller's 0 to 127.
            fluid_synth_cc(synth.get(), channel, PanController, CentrePan + voice.Pan);
            fluid_synth_cc(synth.get(), channel, ReverbController, score.Kind == ScoreKind::Song ? 80 : 20);
            ++channel;
        }
    }

    void Press(const KeyEvent& event) { fluid_synth_noteon(synth.get(), event.Channel, event.Key, event.Velocity); }

    void RecordUntil(Recording& recording, size_t frame) {
        float* samples = recording.Samples.data() + position * Recording::Channels;
        // Left and right go into one interleaved buffer, starting at 0 and 1 and moving on by 2.
        // The frame must not lie before position, which the sorted events ensure.
        fluid_synth_write_float(synth.get(), static_cast<int>(frame - position), samples, 0, 2, samples, 1, 2);
        position = frame;
    }

private:
    // Declared before synth so that it is destroyed after it; the synthesiser uses these settings
    // while it lives.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    size_t position = 0;
};

} // namespace

Recording RecordInstruments(const Score& score) {
    const std::vector<KeyEvent> events = perform(score);
    if (events.empty())
        throw DataError(score.Name + " has no notes");
    Recording recording(static_cast<double>(events.back().Frame) / Recording::Rate + score.Ringing);
    Synthesiser synthesiser(score);
    for (const KeyEvent& event : events) {
        synthesiser.RecordUntil(recording, std::min(event.Frame, recording.Frames()));
        synthesiser.Press(event);
    }
    // The sound after the last key event, which the fade then takes down.
    synthesiser.RecordUntil(recording, recording.Frames());
    recording.FadeOut(score.Ringing);
    return recording;
}

} // namespace Content
