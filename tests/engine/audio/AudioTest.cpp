#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/SilentWav.h"

#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using enum AudioClip::Storage;

void openWith(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    Audio::Open();
}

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
    first.Stop();
    EXPECT_TRUE(second.IsPlaying());

    first.Clip = std::make_shared<AudioClip>("Rubbish", "not a sound", Streamed);
    first.Play();
    EXPECT_FALSE(first.IsPlaying());
    Audio::Close();
}

TEST(Audio, NoDeviceMeansSilence) {
    openWith("no-such-driver");
    EXPECT_FALSE(Audio::IsOpen());
    AudioSource source;
    source.Clip = std::make_shared<AudioClip>("Tick", SilentWav(1000), Decoded);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioMixerGroup, TurnsDecibelsIntoGain) {
    const AudioMixerGroup group{std::make_shared<AudioMixer>(), "music"};
    EXPECT_EQ(group.Gain(), 1);
    for (const auto& [decibels, gain] : {std::pair(-20.0f, 0.1f), {-6.0206f, 0.5f}, {-80, 0}, {12, 1}}) {
        group.Mixer->SetFloat("music", decibels);
        EXPECT_NEAR(group.Gain(), gain, 1e-5) << decibels;
    }
}

} // namespace
} // namespace Engine
