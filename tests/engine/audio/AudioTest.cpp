/*
 * Plays generated silence through SDL's dummy driver and watches when sources start, stop and let
 * go of their data. Each test opens the device for itself, and sources are then followed by
 * polling IsPlaying. Clips are tried both decoded up front and streamed, since the two must behave
 * alike.
 */
#include "engine/audio/Audio.h"

#include "core/util/SafeFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/SilentWav.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using enum AudioClip::Storage;

void openWith(const char* driver) {
    // Must come before Open, because SDL picks its driver from the environment when audio starts.
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::Open();
}

// Polls every 10 ms and returns as soon as the source stops. The sleeps are counted, not the
// clock, so a busy machine may wait longer than asked.
bool ends(const AudioSource& source, std::chrono::milliseconds within) {
    for (; source.IsPlaying() && within > 0ms; within -= 10ms)
        std::this_thread::sleep_for(10ms);
    return !source.IsPlaying();
}

TEST(Audio, ASoundWaitsOutEveryPauseThenEndsUnlessItLoops) {
    openWith("dummy");
    for (const auto storage : {Decoded, Streamed}) {
        AudioSource source;
        // Long enough that a busy machine cannot play it out between starting and holding it.
        source.Clip = std::make_shared<AudioClip>("Tick", SilentWav(500), storage);
        // The sound is started while paused, and a trip to the background and back must not lift
        // that pause. Having lasted 800 ms, a sound of 500 ms can only have been held.
        Audio::SetPaused(true);
        source.Play();
        Audio::SetInBackground(true);
        Audio::SetInBackground(false);
        EXPECT_FALSE(ends(source, 800ms));
        Audio::SetPaused(false);
        EXPECT_TRUE(ends(source, 5s));

        source.Loop = true;
        source.Play();
        EXPECT_FALSE(ends(source, 800ms));
        source.Stop();
        EXPECT_FALSE(source.IsPlaying());
    }
    Audio::Close();
}

TEST(Audio, ASourceThatHasEndedLeavesItsChannelsNextUserAlone) {
    openWith("dummy");
    AudioSource first, second;
    first.Clip = std::make_shared<AudioClip>("Short", SilentWav(10), Decoded);
    second.Clip = std::make_shared<AudioClip>("Long", SilentWav(60'000), Decoded);
    first.Play();
    ASSERT_TRUE(ends(first, 5s));
    second.Play();
    EXPECT_FALSE(first.IsPlaying());
    // The first source has ended, and its channel may now belong to the second. A late Stop must
    // not silence the new user.
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());

    first.Clip = std::make_shared<AudioClip>("Rubbish", "not a sound", Streamed);
    first.Play();
    EXPECT_FALSE(first.IsPlaying());
    Audio::Close();
}

TEST(Audio, NoDeviceMeansSilenceAndNoFileKept) {
    // Open fails quietly, and playing is then a harmless request that also leaves no file in
    // memory.
    openWith("no-such-driver");
    EXPECT_FALSE(Audio::IsOpen());
    for (const auto storage : {Decoded, Streamed}) {
        AudioSource source;
        source.Clip = std::make_shared<AudioClip>("Tick", SilentWav(1000), storage);
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Clip->FileBytesHeld(), 0);
    }
}

// A decoded clip has its samples, and a clip streamed from a file reads it as it plays.
TEST(Audio, OnlyAStreamFromMemoryKeepsItsFileOnceItPlays) {
    openWith("dummy");
    const TempFolder folder;
    SafeFile::Write(folder / "Song.ogg", SilentWav(2000));
    struct Case {
        std::shared_ptr<AudioClip> Clip;
        size_t Held;
    };
    // Only the second clip has nowhere else to read from while it plays, so it alone holds its
    // whole file.
    for (const Case& c : {Case{std::make_shared<AudioClip>("Tick", SilentWav(2000), Decoded), 0},
             {std::make_shared<AudioClip>("Song", SilentWav(2000), Streamed), SilentWav(2000).size()},
             {AudioClip::Stream("Song", folder / "Song.ogg"), 0}}) {
        AudioSource source;
        source.Clip = c.Clip;
        // The second Play comes while the first still sounds, and must neither double the bytes
        // held nor drop them.
        for (int play = 0; play < 2; ++play) {
            source.Play();
            EXPECT_TRUE(source.IsPlaying()) << c.Clip->Name << ' ' << play;
            EXPECT_EQ(c.Clip->FileBytesHeld(), c.Held) << c.Clip->Name;
        }
        source.Stop();
    }
    AudioSource missing;
    missing.Clip = AudioClip::Stream("Gone", folder / "Gone.ogg");
    missing.Play();
    EXPECT_FALSE(missing.IsPlaying());
    Audio::Close();
}

TEST(AudioMixerGroup, TurnsDecibelsIntoGain) {
    const AudioMixerGroup group{std::make_shared<AudioMixer>(), "music"};
    EXPECT_EQ(group.Gain(), 1);
    // The gain is 10^(dB / 20), so -20 gives 0.1. At -80 that would be 0.0001, outside the
    // tolerance, so true silence is demanded; 12 would give almost 4 and is held at 1.
    for (const auto& [decibels, gain] : {std::pair(-20.0f, 0.1f), {-6.0206f, 0.5f}, {-80, 0}, {12, 1}}) {
        group.Mixer->SetFloat("music", decibels);
        EXPECT_NEAR(group.Gain(), gain, 1e-5) << decibels;
    }
}

} // namespace
} // namespace Engine
