/*
 * Ends the game or its server with a sudden kill, over and over, and checks that nothing once
 * confirmed is gone afterwards. pickErrand pairs a random command with the least that the player
 * must own whatever becomes of it. In the first test the game runs in a child process that reports
 * through a pipe, so its last promise outlives it and is held against what the next life loads. In
 * the second the game stays in the test's process, and its holdings are compared after the server
 * is back.
 */
#include "core/app/Main.h"
#include "core/state/Client.h"
#include "core/state/SaveFile.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/SafeFile.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/goals/ShopDatabase.h"
#include "model/world/TerrainManager.h"
#include "net/commands/CommandController.h"
#include "robustness/RandomPlayer.h"
#include "robustness/Testbed.h"
#include "support/Paths.h"

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace Game {
namespace {

constexpr int KillsInRun = 10;
// About as long as a command or a save takes.
constexpr int LongestDelayInMicroseconds = 5'000;

// All that must outlast a kill. The gold stands for the save: it is kept nowhere else.
Holdings achievements() {
    Holdings held = CurrentHoldings();
    held["Island"] = TerrainManager::Instance().Info.IslandNumber;
    held[ResourceIds::Gold] = Sandbox::Held(ResourceIds::Gold);
    return held;
}

// held is a copy because operator[] adds a missing name with an amount of zero. Names that were
// not promised go unchecked.
void expectAtLeast(const Holdings& promised, Holdings held) {
    for (const auto& [name, amount] : promised)
        EXPECT_GE(held[name], amount) << name;
}

// A command, and what the player is sure to have whether or not it gets through.
struct Errand {
    std::function<void()> Send;
    Holdings Promised = achievements();
};

Errand pickErrand(FastRandom& random) {
    CommandController& commands = CommandController::Instance();
    Inventory& inventory = Client::Instance().Inventory;
    const auto offer = ShopDatabase::Instance().GetDefinitionById("Chest2");
    // Of the 16 choices, 0 sails on, 1 to 3 buy, 4 to 7 use an item and the rest fetch loot.
    // Without enough gems 1 to 3 turn to using an item, and with an empty inventory to loot.
    const int choice = random.Next(16);
    Errand errand;
    if (choice == 0) {
        errand.Send = [] { Main::Instance->AdvanceToNextIsland(); };
        errand.Promised.erase(ResourceIds::Gold);
    } else if (choice < 4 && Sandbox::Held(ResourceIds::Gem) >= offer->Cost) {
        errand.Send = [&commands, offer] { commands.PurchaseStoreItemWithGems(offer, {}); };
        errand.Promised[ResourceIds::Gem] -= offer->Cost;
    } else if (choice < 8 && !inventory.Items.empty()) {
        const std::shared_ptr<ItemInfo> item = PickFrom(inventory.Items, random);
        errand.Send = [&commands, item] { commands.UseItem(item, {}); };
        errand.Promised[item->Id] -= 1;
    } else {
        // commands and inventory are references to objects that outlive this function, so they may
        // be captured by reference. A local value has to be copied in, as offer and item are
        // above.
        errand.Send = [&] {
            inventory.AddResourceLoot(ResourceIds::Gold, 1);
            commands.GetLoot(ItemDatabase::Instance().GetDefinitionById("Chest3")->LootPoolRuntimeEnum, {});
        };
    }
    return errand;
}

bool isAtRest() {
    return IsPlaying() && !IsWaitingForServer();
}

// The game in a process of its own, running errands until it is killed. It writes a line for every frame, for what it
// loaded and for every promise.
class Victim {
public:
    static constexpr char Frame = '.', Loaded = 'L', Promised = 'P';

    Victim(const LaunchOptions& options, int seed) {
        int ends[2]{};
        if (pipe(ends) != 0 || (child = fork()) < 0)
            throw std::system_error(errno, std::generic_category());
        // The child closes the read end and the parent the write end. If the parent kept its write
        // end open, NextReport would wait forever after the child's death.
        close(ends[child == 0 ? 0 : 1]);
        if (child == 0)
            live(options, FastRandom(seed), ends[1]);
        reports = fdopen(ends[0], "r");
    }
    Victim(const Victim&) = delete;
    ~Victim() { fclose(reports); }

    // Empty once the process has ended.
    std::string NextReport() const {
        // A line that the kill cut short has no newline and is dropped, so half a promise never
        // reaches the JSON reader.
        std::string line;
        for (int next = 0; (next = fgetc(reports)) != EOF; line += static_cast<char>(next))
            if (next == '\n')
                return line;
        return {};
    }

    // False if it had died of something else.
    bool Kill() const {
        // A child that died earlier still waits to be collected, and its status then tells that
        // first cause instead of SIGKILL.
        int status = 0;
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    // Being noexcept, it ends the process if something throws, so no exception unwinds into the
    // child's copy of the test runner.
    [[noreturn]] static void live(const LaunchOptions& options, FastRandom random, int out) noexcept {
        const auto report = [out](char kind, const Holdings& held) {
            dprintf(out, "%c%s\n", kind, Json::Write(held).c_str());
        };
        Log::SetInfoEnabled(false);
        Drive::Driver driver(options);
        const auto comeToRest = [&] {
            if (!driver.RunUntil([&] { return report(Frame, {}), isAtRest(); }))
                throw std::runtime_error("the game does not come to rest");
        };
        comeToRest();
        report(Loaded, achievements());
        for (;;) {
            const Errand errand = pickErrand(random);
            // The promise goes out before the command, since the kill may strike anywhere between
            // the two reports. What the errand brought is promised only once the game is at rest
            // again.
            report(Promised, errand.Promised);
            errand.Send();
            comeToRest();
            report(Promised, achievements());
        }
    }

    pid_t child = 0;
    FILE* reports = nullptr;
};

using Kills = testing::TestWithParam<int>;

TEST_P(Kills, OfTheGameLoseNothingThatWasAcknowledged) {
    constexpr int FramesOfAStart = 150, MostReportsInPlay = 60;
    FastRandom random = Testbed::Dice(200 + GetParam());
    const TempFolder folder;
    const LightStore store;
    const Drive::ServerProcess server({.Program = Paths::Build("bin/ostrel-server"),
        .ContentFolder = Paths::Build("content"),
        .Database = folder / "server.db",
        .Seed = random.Next()});
    const std::string savePath = folder / "data/ss/data.qmd";

    Holdings promised;
    for (int life = 0; life <= KillsInRun; ++life) {
        SCOPED_TRACE(life);
        // The last life is there to look at what the one before it left.
        const bool diesStarting = life < KillsInRun && OneIn(4, random);
        // A life that dies starting counts from its first frame and may never load; the others
        // count from the Loaded report. Until a new promise is read, the old one stays in force
        // for the next life.
        int reportsLeft = diesStarting ? random.Next(FramesOfAStart) : random.Next(MostReportsInPlay);
        const int delay = random.Next(LongestDelayInMicroseconds);

        const Victim victim(
            {.DataDir = folder / "data", .ServerHost = server.Host(), .ContentUrl = store.Url()}, random.Next());
        bool isCounting = diesStarting, wasKilled = false;
        for (std::string line; !(line = victim.NextReport()).empty();) {
            const auto held = Json::Read<Holdings>(line.substr(1));
            if (line[0] == Victim::Loaded) {
                expectAtLeast(promised, held);
                isCounting = true;
            } else if (line[0] == Victim::Promised) {
                promised = held;
            }
            // The count runs on below zero, so the kill happens once. The loop still reads what is
            // left in the pipe, because a promise written just before the death binds the next
            // life too.
            if (isCounting && reportsLeft-- == 0) {
                usleep(static_cast<useconds_t>(delay));
                wasKilled = victim.Kill();
            }
        }
        ASSERT_TRUE(wasKilled);
        if (const std::optional<std::string> save = SafeFile::Read(savePath)) {
            EXPECT_NO_THROW(SaveFile::Parse(*save));
        }
        EXPECT_FALSE(SafeFile::Exists(savePath + ".unreadable-1"));
    }
    EXPECT_GT(promised.size(), 5u) << "the errands must have brought something to lose";
}

TEST_P(Kills, OfTheServerLoseNothingThatWasAcknowledged) {
    Testbed bed(300 + GetParam(), Sandbox::Tutorial::Skipped);
    Drive::Driver& driver = bed.Game.Driver;
    RandomPlayer player(driver, bed.Random);
    for (int kill = 0; kill < KillsInRun; ++kill) {
        SCOPED_TRACE(kill);
        for (int i = bed.Random.Next(5); i > 0; --i) {
            pickErrand(bed.Random).Send();
            ASSERT_TRUE(driver.RunUntil(isAtRest));
        }
        const Errand errand = pickErrand(bed.Random);
        errand.Send();
        usleep(static_cast<useconds_t>(bed.Random.Next(LongestDelayInMicroseconds)));
        driver.Server()->Kill();

        // Either the reply got out first, or the game finds the server gone.
        const auto isOffered = [] { return !TitleOfPopup().empty(); };
        ASSERT_TRUE(driver.RunUntil([&] { return isAtRest() || isOffered(); }));
        // A popup leaves the outcome unknown, so only the promise made before the command counts.
        // Without one the reply came through, and all that is held now is confirmed. It has to be
        // read before the new start below.
        const Holdings promised = isOffered() ? errand.Promised : achievements();
        driver.Server()->Start();
        if (isOffered())
            ConfirmPopup(driver);
        else
            Main::Instance->RestartSession();
        ASSERT_TRUE(driver.RunUntil(isAtRest));
        expectAtLeast(promised, achievements());
        ASSERT_TRUE(player.FindTheWayOn());
    }
    EXPECT_FALSE(SafeFile::Exists(bed.Game.Folder / "ss/data.qmd.unreadable-1"));
}

// The end of the range is left out, so the parameter is 1 to 5: 201 to 205 for the game, 301 to
// 305 for the server.
INSTANTIATE_TEST_SUITE_P(Random, Kills, testing::Range(1, 6));

} // namespace
} // namespace Game
