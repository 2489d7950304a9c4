/*
 * Feeds the running game damaged saves, server replies, maps, configuration and manifests, and
 * expects it to end in a known error or in play. The fixture first makes a good save and takes the
 * matching player record. Most tests hand runTrials a function that spoils one thing, and one that
 * mends it where the store was changed; each trial puts the good pair back, spoils, starts again
 * and judges the outcome. Loot is spoiled in the middle of play instead, so that test has a loop
 * of its own.
 */
#include "robustness/Mutation.h"

#include "content/ContentFolder.h"
#include "core/app/LoadingScreen.h"
#include "core/app/Main.h"
#include "core/data/FileManifest.h"
#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "core/util/SafeFile.h"
#include "core/util/Text.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootPayload.h"
#include "model/world/MapFile.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "net/commands/CommandNames.h"
#include "net/commands/PlayerSessionData.h"
#include "net/link/BinaryClientPayload.h"
#include "net/link/WireText.h"
#include "robustness/RandomPlayer.h"
#include "robustness/Testbed.h"
#include "server/PlayerStore.h"
#include "support/Paths.h"
#include "ui/shell/UIManager.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

constexpr int MutationsInRun = 20;
constexpr int ActionsAfterLoad = 15;

// A rich island with a hazard under way, and a way back to it after each trial.
class Mutations : public testing::Test {
protected:
    Mutations() {
        bed.FillThePurse();
        bed.Game.SailTo(PickFrom(std::array{3, 5, 7, 9, 10}, bed.Random));
        bed.FillTheIsland();
        EXPECT_TRUE(player.Play(ActionsAfterLoad));
        bed.Game.Restart();
        Main::Instance->SaveGameState();
        // The save and the record are taken at the same point, because every trial puts them back
        // as a pair.
        goodSave = saved();
        goodPlayer = players.Find(Client::Instance().GetPlayerId());
    }

    std::string saved() const { return SafeFile::Read(savePath).value_or(""); }

    std::string mutate(std::string text) {
        const Mutation mutation(std::move(text), bed.Random);
        // A sanitizer's report ends the process, and this line is then the clue.
        std::cerr << "mutated: " << mutation.Description << '\n';
        return mutation.Text;
    }

    void mutateNextReply(std::string_view command) {
        // The edit runs later, when the reply comes. Its own generator, seeded now, keeps the
        // damage independent of what bed.Random is asked for in the meantime.
        bed.Game.Wire.Edit(command, [seed = bed.Random.Next()](NetLink::Bytes bytes) {
            FastRandom random(seed);
            NetLink::BinaryClientPayload reply(bytes);
            const Mutation mutation(reply.ReadString(), random);
            std::cerr << "mutated: " << mutation.Description << '\n';
            // The two bytes at the front go out as they came, and the changed string is written
            // after them in place of the rest.
            bytes.resize(sizeof(char16_t));
            return NetLink::BinaryPayload().AppendBytes(bytes).WriteString(mutation.Text).GetFinalizedBytes();
        });
    }

    // The start that is under way builds the island anew from the map.
    void landAgain() {
        // A copy, so that goodPlayer stays as it was and the next beginStart can undo the landing.
        Server::Player arriving = *goodPlayer;
        arriving.Record.IsNewIsland = true;
        players.Save(arriving);
    }

    // Each trial starts from the good save and record, spoils something, and must end in an error or a playable game.
    void runTrials(
        const std::function<void()>& spoil, const std::function<void()>& mend = [] {}) {
        for (int trial = 0; trial < MutationsInRun && !HasFailure(); ++trial) {
            beginStart();
            spoil();
            // The start has asked the store already.
            Main::Instance->RestartSession();
            // Read before the driver runs, so this is the save that the start is about to load,
            // spoiled or not.
            const std::string before = saved();
            ASSERT_TRUE(driver.RunUntil([] { return IsPlaying() || !TitleOfPopup().empty(); }));
            // Mended as soon as the start has ended, so that the play below and the next trial
            // meet good content, also when a check fails.
            mend();
            if (const auto aside = SafeFile::Read(savePath + ".unreadable-1")) {
                EXPECT_NE(before, goodSave) << "a good save was given up";
                EXPECT_EQ(*aside, before);
                EXPECT_NE(TitleOfPopup(), "") << "the player must be told";
                // Otherwise the next trial would take this file for its own.
                SafeFile::Remove(savePath + ".unreadable-1");
            }
            if (IsPlaying()) {
                driver.Advance(PickFrom(std::array{2, 700, 90'000}, bed.Random));
                EXPECT_TRUE(player.Play(ActionsAfterLoad));
            } else {
                // A spoiled save may be put aside, but it must not keep the player out. Only other
                // damage may end in one of the errors below, and then the save must be untouched.
                EXPECT_FALSE(isSaveSpoiled) << "whatever is wrong with the save, the island plays";
                EXPECT_THAT(TitleOfPopup(),
                    testing::AnyOf("Loading Failed", "Download Error", Localize("Title New App Version"),
                        Localize("Title Server Data Mismatch"), Localize("Title Server Reply Error")));
                EXPECT_EQ(saved(), before);
            }
        }
        beginStart();
        EXPECT_TRUE(player.FindTheWayOn()) << "with sound data again";
    }

    // The seed comes from the test's name, so each test has its own dice. bed stands first because
    // the members below are built from it, and are destroyed before it.
    Testbed bed{NetLink::GetInt32Hash(testing::UnitTest::GetInstance()->current_test_info()->name()) / 2,
        Sandbox::Tutorial::Skipped};
    Drive::Driver& driver = bed.Game.Driver;
    RandomPlayer player{driver, bed.Random};
    const std::string savePath = bed.Game.Folder / "ss/data.qmd";
    Server::PlayerStore players{bed.Game.Folder / "server.db"};
    std::string goodSave;
    std::optional<Server::Player> goodPlayer;
    bool isSaveSpoiled = false;

private:
    void beginStart() {
        // Commands still under way are let finish first, so that none of them changes the record
        // after it is put back below.
        driver.RunUntil([] { return !IsWaitingForServer(); });
        Main::Instance->RestartSession();
        // As in a new process.
        Main::Instance->IsNewIsland = Main::Instance->IsNewCampaign = false;
        players.Save(*goodPlayer);
        SafeFile::Write(savePath, goodSave);
    }
};

TEST_F(Mutations, OfTheSave) {
    isSaveSpoiled = true;
    runTrials([&] { SafeFile::Write(savePath, mutate(goodSave)); });
}

TEST_F(Mutations, OfThePlayersRecord) {
    runTrials([&] { mutateNextReply(CommandNames::GetPlayerSessionDataWithUUID); });
}

TEST_F(Mutations, OfTheRecordOfANewIsland) {
    runTrials([&] {
        landAgain();
        mutateNextReply(CommandNames::GetCampaignIslandInfo);
    });
}

TEST_F(Mutations, OfLoot) {
    LootPayload unknownRelic;
    unknownRelic.LootList = {{LootTypes::Relic, "Collection01", 30}};
    bed.Game.Wire.Replace(CommandNames::GetLoot, NetLink::CommandResults::Success,
        NetLink::BinaryPayload().WriteString(Json::Write(unknownRelic)));
    for (int trial = 0; trial < 4 * MutationsInRun; ++trial) {
        // The first trial gets the reply planted above without further damage, and the other 79 of
        // the 80 each spoil one.
        if (trial > 0)
            mutateNextReply(CommandNames::GetLoot);
        UIManager& ui = *UIManager::Instance;
        CommandController::Instance().GetLoot(ItemDatabase::Instance().GetDefinitionById("Chest3")->LootPoolRuntimeEnum,
            ui.WaitForServer([&ui](const std::vector<Loot>& loot) { ui.ShowLootResultsDialog(loot, true); }));
        ASSERT_TRUE(player.FindTheWayOn());
    }
    // Whatever the spoiled loot left in the game's state, the save made from it must still be
    // readable at the next start.
    bed.Game.Restart();
    EXPECT_FALSE(SafeFile::Exists(savePath + ".unreadable-1"));
}

TEST_F(Mutations, OfAMap) {
    const std::string path = "Maps/" + MapFile::NameOf(goodPlayer->Island.MapFileId) + ".qmm";
    const std::string good = bed.Store.Read(path);
    runTrials(
        [&] {
            bed.Store.Publish(path, mutate(good));
            // Three trials in four build the island from the spoiled map, and the others load the
            // good save beside it.
            if (!OneIn(4, bed.Random))
                landAgain();
        },
        [&] { bed.Store.Publish(path, good); });
}

TEST_F(Mutations, OfAConfigurationFile) {
    std::vector<std::string> paths = Content::ListFiles(Paths::Build("content"));
    std::erase_if(
        paths, [](const auto& path) { return !path.ends_with(".json") || path.starts_with("ConfigData/Old"); });
    // Declared out here because the first function chooses the file and the second must restore
    // that same one.
    std::string path, good;
    runTrials(
        [&] {
            path = PickFrom(paths, bed.Random);
            good = bed.Store.Read(path);
            std::cerr << path << ' ';
            bed.Store.Publish(path, mutate(good));
            if (OneIn(3, bed.Random))
                landAgain();
        },
        [&] { bed.Store.Publish(path, good); });
}

TEST_F(Mutations, OfTheManifestOrItsCache) {
    const std::string checksumPath = bed.Store.PathOf(FileManifest::GetChecksumUploadLocation());
    const std::string goodChecksum = Content::ReadFile(checksumPath);
    const std::string good = Content::ReadFile(bed.Store.PathOf(FileManifest::GetManifestUploadLocation(goodChecksum)));
    runTrials(
        [&] {
            const std::string manifest = mutate(good), checksum = FileManifest::CalculateMD5(manifest);
            // One trial in four spoils the copy in the game's folder and leaves the store alone.
            if (OneIn(4, bed.Random))
                return SafeFile::Write(bed.Game.Folder / FileManifest::CacheFile, manifest);
            // The spoiled manifest is stored under its own checksum, so it passes that comparison
            // and its contents get read. The good one keeps its place under another name, and
            // putting the old checksum back is enough to mend the store.
            SafeFile::Write(bed.Store.PathOf(FileManifest::GetManifestUploadLocation(checksum)), manifest);
            SafeFile::Write(checksumPath, checksum);
        },
        [&] { SafeFile::Write(checksumPath, goodChecksum); });
}

} // namespace
} // namespace Game
