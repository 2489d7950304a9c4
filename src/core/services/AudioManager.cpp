/*
 * Sets up the sounds and volumes and plays songs with a pause between them. PrepareForLoad empties
 * the song list and queues new songs, which join the list as they arrive. OnFrame watches the
 * music source, times the pause after a song ends and lets startSong choose the next one. The
 * saved volumes are applied in OnStart.
 */
#include "core/services/AudioManager.h"

#include "core/assets/AsyncLoader.h"
#include "core/state/Client.h"
#include "core/util/DeviceClock.h"
#include "core/util/Ticks.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "model/economy/variables/AppVariablesDefinition.h"

namespace Game {

namespace {

// Three minutes, in the ticks that DeviceClock::LocalTicks is compared in.
constexpr int64_t PauseBetweenSongs = 180 * TicksPerSecond;

void setUp(AudioSource& source, const std::string& file, const AudioMixerGroup& group) {
    source.Clip = AudioClip::Load(Device::AssetPath("sounds/" + file));
    source.Group = group;
}

} // namespace

void AudioManager::OnPublished() {
    // The first song waits for a full pause too, counted from here.
    nextMusicTime = DeviceClock::LocalTicks() + PauseBetweenSongs;

    // Music gets its group but no clip, since startSong assigns one each time.
    music.Group = musicMixer;
    setUp(ambientSounds, "Ambience.ogg", natureMixer);
    ambientSounds.Loop = true;
    setUp(dialogOpen, "DialogOpen.wav", soundMixer);
    setUp(buttonDown, "ButtonDown.wav", soundMixer);
    setUp(buttonUp, "ButtonUp.wav", soundMixer);
    setUp(build, "Build.wav", soundMixer);
    setUp(demolish, "Demolish.wav", soundMixer);
    setUp(chestOpen, "ChestOpen.wav", soundMixer);
    setUp(researchFinished, "ResearchFinished.wav", soundMixer);
    setUp(selectLand, "SelectLand.wav", soundMixer);
    setUp(useBoost, "UseBoost.wav", soundMixer);
    setUp(upgradeItem, "UpgradeItem.wav", soundMixer);
}

void AudioManager::OnStart() {
    SetSoundVolume(Preferences::GetFloat(SoundVolumeKey));
    SetNatureVolume(Preferences::GetFloat(NatureVolumeKey));
    SetMusicVolume(Preferences::GetFloat(MusicVolumeKey));
    ambientSounds.Play();
}

void AudioManager::SetSoundVolume(float volume) {
    mixer->SetFloat(soundMixer.VolumeParameter, volume);
}

void AudioManager::SetMusicVolume(float volume) {
    currentMusicVolume = volume;
    mixer->SetFloat(musicMixer.VolumeParameter, currentMusicVolume);
}

void AudioManager::SetNatureVolume(float volume) {
    currentNatureVolume = volume;
    mixer->SetFloat(natureMixer.VolumeParameter, currentNatureVolume);
}

void AudioManager::PrepareForLoad() {
    music.Stop();
    music.Clip = nullptr;
    // Forgetting the old song lets the first choice from the new list include all of it.
    currentMusicClip = nullptr;
    musicFiles.clear();

    for (const std::string& name : Client::Instance().CurrentAppVariables->Songs) {
        AsyncLoader::Instance->QueueAsyncLoadMusic(AsyncLoader::ContentUrl("Android/music/" + name + ".qmb"), name,
            Guard([this](const AsyncLoader::AsyncLoadAsset& asset) {
                // A song that failed to load is left out, and the rest still play. The list is in
                // order of arrival, not in the order of Songs.
                if (asset.AudioClip)
                    musicFiles.push_back(asset.AudioClip);
            }));
    }
}

void AudioManager::StartAd() {
    Audio::SetPaused(true);
}

void AudioManager::FinishAd() {
    Audio::SetPaused(false);
}

void AudioManager::OnFrame() {
    if (music.IsPlaying())
        return;
    const int64_t now = DeviceClock::LocalTicks();
    // True just on the first frame after a song has stopped, so the pause is counted from its end
    // and not pushed back on later frames.
    if (std::exchange(waitingForSongEnd, false))
        nextMusicTime = now + PauseBetweenSongs;
    if (now >= nextMusicTime)
        startSong();
}

void AudioManager::startSong() {
    // The due time stays in the past, so each frame tries again and music starts soon after the
    // first song arrives.
    if (musicFiles.empty())
        return;

    // Without this case, removing the current song below would leave nothing to choose from.
    if (musicFiles.size() == 1) {
        currentMusicClip = musicFiles.front();
    } else {
        auto others = musicFiles;
        // Keeps a song from following itself: after B, the choice from A, B and C is between A and
        // C. Before the first song the current clip is null and nothing is removed.
        std::erase(others, currentMusicClip);
        currentMusicClip = others[Client::Instance().ViewRandom.Next(static_cast<int32_t>(others.size()))];
    }
    music.Clip = currentMusicClip;
    music.Play();
    waitingForSongEnd = true;
}

} // namespace Game
