/*
 * Checks the small building blocks that the rest of the program rests on: singletons and their
 * reset, events, the object pool, random numbers, weighted picks, enum names and limited
 * arithmetic. The types at the top are probes that record when they are built, called or
 * destroyed. Singletons and the frozen clock are shared by the whole process, so the tests set the
 * state they depend on before using it.
 */
#include "core/util/DeviceClock.h"
#include "core/util/EnumUtil.h"
#include "core/util/EventManager.h"
#include "core/util/FastRandom.h"
#include "core/util/ObjectPool.h"
#include "core/util/ProcessState.h"
#include "core/util/RuntimeEnums.h"
#include "core/util/Ticks.h"
#include "core/util/WeightedBucket.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

namespace {

struct BellEvent : GameEvent {};
struct HornEvent : GameEvent {};

struct Listener {
    char Name;
    std::string& Heard;
    // Runs inside the handler, which lets a test change registrations while an event is being
    // delivered.
    std::function<void()> Then = [] {};

    void OnBell(const BellEvent&) {
        Heard += Name;
        Then();
    }
    void Listen(bool isOn) { EventManager::Instance().RegisterListener(this, &Listener::OnBell, isOn); }
};

struct Slow : Singleton<Slow> {
    static inline std::atomic<int> Constructed = 0;
    Slow() {
        EXPECT_FALSE(Exists());
        // The pause widens the gap in which a second thread could start building its own instance.
        // The counter is atomic because either thread may be the one that builds.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++Constructed;
    }
};

// Gone, newest first.
std::string farewells;

struct Older : Singleton<Older> {
    ~Older() { farewells += 'o'; }
};

struct Newer : Singleton<Newer> {
    int Value = 0;
    // Older is complete before this constructor ends, so it counts as the older of the two and has
    // to be destroyed last. Newer can therefore still rely on it in its destructor.
    Newer() { Older::EnsureInstance(); }
    ~Newer() { farewells += 'n'; }
};

int counted = 0;
// Registered when the program starts; ProcessState::Reset then runs it along with ending the
// singletons.
const ProcessState::Resetter resetCount([] { counted = 0; });

} // namespace

TEST(Singleton, RacingThreadsShareOneInstance) {
    const int before = Slow::Constructed;
    std::jthread other([] { Slow::EnsureInstance(); });
    Slow::Instance();
    other.join();
    EXPECT_EQ(Slow::Constructed, before + 1);
}

TEST(Singleton, AResetEndsEveryInstanceNewestFirstAndTheNextUseStartsAfresh) {
    Newer::Instance().Value = 7;
    counted = 3;
    farewells.clear();
    ProcessState::Reset();
    EXPECT_EQ(farewells, "no");
    EXPECT_FALSE(Older::Exists());
    EXPECT_FALSE(Newer::Exists());
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(Newer::Instance().Value, 0);
    // Building Newer again has brought Older back as well.
    EXPECT_TRUE(Older::Exists());
}

TEST(EventManager, HandlersRunOnceInOrderAndChangesWaitForTheNextEvent) {
    std::string heard;
    Listener a{'a', heard}, b{'b', heard}, c{'c', heard};
    // The first listener is registered twice and still hears each bell once.
    for (Listener* listener : {&a, &b, &c, &a})
        listener->Listen(true);
    // Removing b during a bell takes effect from the next one, so b still hears the first.
    a.Then = [&] { b.Listen(false); };

    EventManager::Instance().Raise(HornEvent{});
    EventManager::Instance().Raise(BellEvent{});
    EventManager::Instance().Raise(BellEvent{});
    a.Listen(false);
    a.Listen(true);
    EventManager::Instance().Raise(BellEvent{});
    // The first bell gives "abc" and the second "ac". Registering a again puts it at the end, so
    // the third gives "ca". The horn adds nothing.
    EXPECT_EQ(heard, "abcacca");
}

TEST(ObjectPool, ObjectsComeBackInTheOrderReturned) {
    ObjectPool<int> pool(1);
    int *a = pool.GetFromPool(), *b = pool.GetFromPool();
    for (int round = 0; round < 5; ++round) {
        // One object goes back by hand and the other with all that are still active, so b is ahead
        // of a in the queue. The pool began with one object and made a second on demand; ten
        // further requests make no more.
        pool.AddToPoolAndRemoveFromActiveObjects(b);
        pool.AddActiveObjectsToPool();
        EXPECT_EQ(pool.GetFromPool(), b);
        EXPECT_EQ(pool.GetFromPool(), a);
    }
    EXPECT_EQ(pool.CreatedPooledObjectCount(), 2U);
}

TEST(FastRandom, SeedsGiveTheirKnownSequences) {
    struct Case {
        int32_t seed, lower, upper;
        std::vector<int32_t> rolls;
    };
    for (const Case& c : {Case{0, 0, 100, {12, 23, 43, 89, 43}}, {1, 0, 100, {73, 62, 94, 46, 99}},
             {12345, 0, 100, {72, 65, 95, 49, 36}}, {7, 10, 20, {19, 18, 17, 12, 10}}}) {
        FastRandom random(c.seed);
        // The refused call must not advance the generator, or the rolls that follow would no
        // longer match.
        EXPECT_THROW(random.Next(-1), std::out_of_range);
        for (const int32_t roll : c.rolls)
            EXPECT_EQ(random.Next(c.lower, c.upper), roll) << c.seed;
    }
    EXPECT_EQ(FastRandom(1).NextDouble(), 0.7383899809792638);
}

// A generator made before a test or a driven run sets the clock, such as a program's static, shifts no later one.
TEST(FastRandom, AnUnseededGeneratorFollowsFromTheClockWhenItIsMade) {
    const int64_t start = Ticks::UnixEpoch + 20'000 * TicksPerDay;
    const auto firstRollsAt = [](int64_t ticks) {
        DeviceClock::Freeze(ticks);
        // Braces evaluate their elements from left to right, so the three generators are made in a
        // fixed order. They share one frozen tick and must still differ from each other.
        return std::vector{FastRandom().NextInt(), FastRandom().NextInt(), FastRandom().NextInt()};
    };
    const std::vector<int32_t> rolls = firstRollsAt(start);
    EXPECT_EQ(std::set(rolls.begin(), rolls.end()).size(), rolls.size());

    // A generator made at an earlier moment must leave no trace in the rolls made at the start
    // time.
    DeviceClock::Freeze(start - TicksPerMillisecond);
    FastRandom().NextInt();
    EXPECT_EQ(firstRollsAt(start), rolls);
    EXPECT_NE(firstRollsAt(start + TicksPerMillisecond), rolls);
}

TEST(WeightedBucket, PicksByRunningTotalAndAnEmptyOneTakesNoStep) {
    // Both generators have the same seed, so the twin foretells each roll as long as they take the
    // same number of steps. The empty bucket must therefore not draw at all.
    FastRandom random(1), twin(1);
    EXPECT_EQ(WeightedBucket<char>({'a', 'b'}, {0, 0}).Pick(random), '\0');
    const WeightedBucket<char> bucket({'a', 'b', 'c'}, {2, 0, 5});
    // The weights add up to 7. Rolls 0 and 1 fall to 'a' and 2 to 6 to 'c', while 'b' with weight
    // 0 is not picked.
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(bucket.Pick(random), twin.Next(7) < 2 ? 'a' : 'c');
}

TEST(Enums, NamesMatchExactly) {
    EXPECT_EQ(EnumUtil<DayOfWeek>::TryParse("Friday"), DayOfWeek::Friday);
    // A name that does not match, here because of its case, gives Sunday. Parse takes the caller's
    // fallback instead, and does not trim the space.
    EXPECT_EQ(EnumUtil<DayOfWeek>::TryParse("friday"), DayOfWeek::Sunday);
    EXPECT_EQ(EnumUtil<DayOfWeek>::Parse(" Friday", DayOfWeek::Monday), DayOfWeek::Monday);
    EXPECT_EQ(RuntimeEnums::GetEnum("Ruins"), 1);
    EXPECT_EQ(RuntimeEnums::GetEnum("Wolf"), 2);
    // A name asked for again keeps the number it had.
    EXPECT_EQ(RuntimeEnums::GetEnum("Ruins"), 1);
}

TEST(Numeric, ResultsStopAtTheLimits) {
    EXPECT_EQ(Numeric::ToInt64(1e30), INT64_MAX);
    // Fractions are cut towards zero, not rounded down.
    EXPECT_EQ(Numeric::ToInt32(-2.9), -2);
    EXPECT_EQ(Numeric::SaturatingMultiply(INT64_MAX, -2), INT64_MIN);
    // Subtracting -1 would go one past the largest value, so the result stays there.
    EXPECT_EQ(Numeric::SaturatingSubtract(INT32_MAX, -1), INT32_MAX);
    EXPECT_EQ(Numeric::Saturate<int32_t>(INT64_MIN), INT32_MIN);
}
