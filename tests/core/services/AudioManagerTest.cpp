/*
 * Plays real but silent songs through the audio manager and checks which one comes next, how long
 * the silence between them lasts and what a reload does. load() writes the song files, names them
 * in the app variables and runs the loader to its end. After that nextSong() and letSongEnd() take
 * turns: the first moves the game clock through the silence, the second lets the sound play out in
 * real time.
 */
#include "core/services/AudioManager.h"

#include "core/assets/AsyncLoader.h"
#include "core/data/FileManifest.h"
#include "core/util/SafeFile.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Scene.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "support/SilentWav.h"
#include "support/TempFolder.h"
#include "support/model/ModelTest.h"

#include <map>
#include <thread>

namespace Game {
namespace {

// Audio stays paused, so that a song lasts until the test lets it end.
class Music : public ModelTest {
protected:
    Music() {
        // SDL reads the driver's name when audio is opened, so it has to be set before that. The
        // dummy driver needs no sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio::Open();
        audio.StartAd();
        FileManifest::LocalFilePath = folder.Path;
        Scene::Instance().Create("Loader").Add<AsyncLoader>();
    }
    ~Music() override { Application::Shutdown(); }

    // Each song is silence unless its bytes are given.
    void load(std::vector<std::string> songs, const std::map<std::string, std::string>& files = {}) {
        for (const std::string& song : songs)
            SafeFile::Write(
                folder / ("Android/music/" + song + ".qmb"), files.contains(song) ? files.at(song) : SilentWav(10));
        // No file is written for this name, so each load also meets a song that cannot be found
        // and has to go on without it.
        songs.push_back("Missing");
        // The variables are changed in a copy that then replaces the shared object, so whoever
        // holds the earlier one sees no change.
        auto variables = std::make_shared<AppVariablesDefinition>(*client.CurrentAppVariables);
        variables->Songs = songs;
        client.CurrentAppVariables = variables;

        audio.PrepareForLoad();
        bool loaded = false;
        AsyncLoader::Instance->LoadQueue([&] { loaded = true; });
        while (!loaded)
            Application::Step();
    }

    // Checks that the silence lasts three minutes, and gives the song that ends it.
    std::string nextSong() {
        // 179 seconds are still silent, and the one added below completes the 180.
        MoveClock(179 * TicksPerSecond);
        Application::Step();
        EXPECT_FALSE(audio.PlayingSong());
        MoveClock(TicksPerSecond);
        Application::Step();
        return audio.PlayingSong() ? audio.PlayingSong()->Name : "";
    }

    void letSongEnd() {
        // Sound runs while no ad is shown. The loop makes no step, so the manager cannot start
        // another song before the pause is back; the last step lets it notice the end.
        audio.FinishAd();
        while (audio.PlayingSong())
            std::this_thread::yield();
        audio.StartAd();
        Application::Step();
    }

    TempFolder folder;
    AudioManager& audio = Scene::Instance().Create("Audio").Add<AudioManager>();
};

TEST_F(Music, TwoSongsAlternateWithThreeMinutesBetween) {
    load({"A", "B"});
    std::string played;
    for (int i = 0; i < 8; ++i) {
        played += nextSong();
        letSongEnd();
    }
    // Either song may come first, but neither may follow itself.
    EXPECT_THAT(played, testing::AnyOf("ABABABAB", "BABABABA"));
}

TEST_F(Music, AReloadStopsTheSongAndASingleOneRepeats) {
    load({"A"});
    EXPECT_EQ(nextSong(), "A");
    letSongEnd();
    EXPECT_EQ(nextSong(), "A");
    // A is still playing here. Since nextSong() expects silence first, the reload must stop A and
    // begin a new wait.
    load({"B"});
    EXPECT_EQ(nextSong(), "B");
    load({});
    EXPECT_EQ(nextSong(), "");
}

TEST_F(Music, ASongBeyondWhatTheGamePlaysIsLeftOut) {
    std::string crowd = SilentWav(10);
    // The channels of its description.
    crowd[22] = 6;
    // With six channels B is dropped while loading, so A repeats as if it were the sole song.
    load({"A", "B"}, {{"B", crowd}});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(nextSong(), "A");
        letSongEnd();
    }
}

TEST_F(Music, VolumesComeFromThePreferences) {
    Preferences::SetFloat("MusicVolume", -12);
    Preferences::SetFloat("NatureVolume", -80);
    Application::Step();
    // No preference was set for this one, and it stays at 0.
    EXPECT_EQ(audio.Mixer().GetFloat("soundVolume"), 0);
    EXPECT_EQ(audio.Mixer().GetFloat("musicVolume"), -12);
    EXPECT_EQ(audio.Mixer().GetFloat("natureVolume"), -80);
}

} // namespace
} // namespace Game
