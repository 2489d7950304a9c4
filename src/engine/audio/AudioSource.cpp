/*
 * Lends each playing source a voice and records the borrower in the shared owners table. A source
 * holds its voice only while that entry points back at it, so one whose voice was taken over
 * simply stops matching.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <optional>

namespace Engine {

namespace {

// A voice is one of the mixer's channels or, after them, its one stream.
constexpr int StreamVoice = Audio::ChannelCount;
constexpr int Forever = -1;

// The source that each voice last played for.
std::array<AudioSource*, StreamVoice + 1> owners{};

bool isSounding(int voice) {
    return Audio::IsOpen() && (voice == StreamVoice ? Mix_PlayingMusic() : Mix_Playing(voice)) != 0;
}

// A paused channel still counts as playing, so a pause never frees it for another sound.
std::optional<int> freeChannel() {
    for (int channel = 0; channel < Audio::ChannelCount; ++channel) {
        if (!isSounding(channel))
            return channel;
    }
    return std::nullopt;
}

} // namespace

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    if (!Clip || !Clip->LoadAudioData())
        return;
    // A stream takes over the one stream voice even if it is busy, whereas a decoded clip is
    // dropped when all channels sound.
    const std::optional<int> chosen = Clip->stream ? StreamVoice : freeChannel();
    if (!chosen)
        return;

    voice = *chosen;
    owners[voice] = this;
    // A voice keeps the volume of its previous user, so it is set before the sound starts.
    applyVolume();
    if (voice == StreamVoice)
        Mix_PlayMusic(Clip->stream, Loop ? Forever : 0);
    else
        Mix_PlayChannel(voice, Clip->samples, Loop ? Forever : 0);
    Audio::ApplyHolds();
}

void AudioSource::Stop() {
    // Before the first play, voice is 0, which may belong to another source.
    if (owners[voice] != this)
        return;
    owners[voice] = nullptr;
    if (isSounding(voice))
        voice == StreamVoice ? Mix_HaltMusic() : Mix_HaltChannel(voice);
}

bool AudioSource::IsPlaying() const {
    return owners[voice] == this && isSounding(voice);
}

void AudioSource::RefreshVolumes() {
    for (const AudioSource* source : owners) {
        if (source && source->IsPlaying())
            source->applyVolume();
    }
}

void AudioSource::applyVolume() const {
    // A gain of 0.5 becomes 64 of 128.
    const int volume = static_cast<int>(std::lround(Group.Gain() * MIX_MAX_VOLUME));
    voice == StreamVoice ? Mix_VolumeMusic(volume) : Mix_Volume(voice, volume);
}

} // namespace Engine
