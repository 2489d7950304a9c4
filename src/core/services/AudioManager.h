#pragma once

#include "core/services/PersistentComponent.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <vector>

namespace Game {

// Applies the player's volumes, plays the interface's sounds and takes turns among the songs.
class AudioManager : public PersistentComponent<AudioManager> {
public:
    // The preferences that hold the volumes, in decibels.
    static constexpr const char* SoundVolumeKey = "SoundVolume";
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* NatureVolumeKey = "NatureVolume";

    // In decibels: 0 is full level and AudioMixer::MutedDecibels is silence.
    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);
    void SetNatureVolume(float volume);

    // Stops the music and queues the app variables' songs with the loader.
    void PrepareForLoad();

    void PlayOpenDialog() { dialogOpen.Play(); }
    void PlayButtonDown() { buttonDown.Play(); }
    void PlayButtonUp() { buttonUp.Play(); }
    void PlayOpenChest() { chestOpen.Play(); }
    void PlayBuildSound() { build.Play(); }
    void PlayDemolish() { demolish.Play(); }
    void PlayResearchFinished() { researchFinished.Play(); }
    void PlaySelectLand() { selectLand.Play(); }
    void PlayUseBoost() { useBoost.Play(); }
    void PlayUpgradeItem() { upgradeItem.Play(); }

    // Pause and resume all audio.
    void StartAd();
    void FinishAd();

    const AudioMixer& Mixer() const { return *mixer; }
    // Null between songs.
    const AudioClip* PlayingSong() const { return music.IsPlaying() ? music.Clip.get() : nullptr; }

protected:
    void OnPublished() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void startSong();

    const std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    const AudioMixerGroup soundMixer{mixer, "soundVolume"};
    const AudioMixerGroup musicMixer{mixer, "musicVolume"};
    const AudioMixerGroup natureMixer{mixer, "natureVolume"};

    AudioSource ambientSounds, music;
    AudioSource dialogOpen, buttonDown, buttonUp, build, demolish, chestOpen, researchFinished, selectLand, useBoost,
        upgradeItem;

    std::vector<std::shared_ptr<AudioClip>> musicFiles;
    std::shared_ptr<AudioClip> currentMusicClip;
    int64_t nextMusicTime = 0;
    bool waitingForSongEnd = false;
    float currentMusicVolume = 0;
    float currentNatureVolume = 0;
};

} // namespace Game
