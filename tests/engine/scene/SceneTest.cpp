/*
 * Runs the scene by hand, one frame at a time, and compares the text its components leave behind.
 * Probe turns lifecycle calls into words in a string the fixture owns, so one comparison checks
 * both which calls came and in what order. Taking the log empties it, so an expectation covers the
 * calls since the last take. The scene is a singleton shared by the tests, and TearDown clears it
 * after each one.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Animator.h"
#include "engine/scene/SceneObjectPool.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Writes each lifecycle call into a shared log.
class Probe : public Component {
public:
    explicit Probe(std::string& log) : log(log) {}

    // Empty lambdas, not empty functions: the overrides call these hooks unchecked, and an empty
    // std::function would throw.
    std::function<void()> WhenCreated = [] {};
    std::function<void()> EachFrame = [] {};

    Routine Count() {
        note("first");
        co_await EndOfFrame{};
        note("end");
        co_await NextFrame{};
        note("next");
        co_await Wait{0.25f};
        note("waited");
    }

    // Hiding the object does not cut the running stretch short, so "hid" is still logged. The
    // routine ends at the next co_await, and showing the object again does not revive it.
    Routine HideSelf() {
        co_await NextFrame{};
        SetActive(false);
        note("hid");
        co_await NextFrame{};
        note("never");
    }

protected:
    void OnCreate() override {
        note("create");
        WhenCreated();
    }
    void OnEnable() override { note("enable"); }
    void OnDisable() override { note("disable"); }
    void OnStart() override { note("start"); }
    void OnFrame() override {
        note("frame");
        EachFrame();
    }
    void OnDestroy() override { note("destroy"); }

private:
    void note(const char* what) { log += (log.empty() ? "" : " ") + Object().Name + '.' + what; }

    std::string& log;
};

class SceneTest : public testing::Test {
protected:
    // Probes keep a reference to log and write to it in OnDestroy, so they have to go while the
    // fixture's members still exist.
    void TearDown() override { scene.Clear(); }

    Probe& hiddenProbe(SceneObject& parent, const char* name) {
        SceneObject& object = parent.CreateChild(name);
        object.SetActive(false);
        return object.Add<Probe>(log);
    }
    Probe& shownProbe(SceneObject& parent, const char* name) { return parent.CreateChild(name).Add<Probe>(log); }
    std::string takeLog() { return std::exchange(log, {}); }
    std::string frame() {
        scene.RunFrame(0.1f);
        return takeLog();
    }

    Scene& scene = Scene::Instance();
    std::string log;
};

TEST_F(SceneTest, AComponentLivesThroughItsLifecycle) {
    Probe& window = hiddenProbe(scene.Root(), "a");
    const Handle<Probe> row = &shownProbe(window.Object().CreateChild(""), "b");
    auto lateReply = [&, guarded = row->Guard([this](int) { log = "reply"; })]() mutable {
        guarded(1);
        return takeLog();
    };
    EXPECT_EQ(row->Object().Path(), "a/b");
    EXPECT_EQ(frame(), "");

    window.SetActive(true);
    EXPECT_EQ(takeLog(), "a.create a.enable b.create b.enable");
    EXPECT_EQ(frame(), "a.start b.start a.frame b.frame");

    // Neither create nor start comes a second time; both belong to the first activation.
    window.SetActive(false);
    window.SetActive(true);
    EXPECT_EQ(frame(), "a.disable b.disable a.enable b.enable a.frame b.frame");

    // Destroy disables at once but leaves the destruction to the next frame. Until then the
    // guarded callback still gets through; afterwards the handle is false.
    window.Object().Destroy();
    EXPECT_EQ(takeLog(), "a.disable b.disable");
    EXPECT_EQ(lateReply(), "reply");
    EXPECT_EQ(frame(), "a.destroy b.destroy");
    EXPECT_FALSE(row);
    EXPECT_EQ(lateReply(), "");
}

TEST_F(SceneTest, WhatIsActivatedDuringAFrameWaitsForTheNext) {
    Probe& opener = shownProbe(scene.Root(), "opener");
    shownProbe(scene.Root(), "closed");
    Probe& opened = hiddenProbe(scene.Root(), "opened");
    frame();
    // "closed" is hidden before its turn and misses its frame. "opened" is created and enabled on
    // the spot, but its start and first frame wait for the next frame, where starts come before
    // frames. The hook runs again then, and setting the same states twice logs nothing.
    opener.EachFrame = [&] {
        scene.Root().Find("closed")->SetActive(false);
        opened.SetActive(true);
    };
    EXPECT_EQ(frame(), "opener.frame closed.disable opened.create opened.enable");
    EXPECT_EQ(frame(), "opened.start opener.frame opened.frame");
}

TEST_F(SceneTest, AChildHiddenByItsParentsCreationNeverRuns) {
    Probe& parent = hiddenProbe(scene.Root(), "parent");
    Probe& child = shownProbe(parent.Object(), "child");
    // The hook runs before activation reaches the child, which is then passed over.
    parent.WhenCreated = [&] { child.SetActive(false); };
    parent.SetActive(true);
    EXPECT_EQ(takeLog(), "parent.create parent.enable");
}

TEST_F(SceneTest, UnloadingSparesWhatIsKept) {
    shownProbe(scene.Root(), "kept").Object().KeepAcrossScenes = true;
    shownProbe(scene.Root(), "gone");
    frame();
    scene.Unload();
    EXPECT_EQ(frame(), "gone.disable kept.frame gone.destroy");
}

TEST_F(SceneTest, RoutinesWakeWhenDueAndEndWithTheirObject) {
    Probe& probe = shownProbe(scene.Root(), "a");
    frame();
    probe.StartRoutine(probe.Count());
    EXPECT_EQ(takeLog(), "a.first");
    // A frame lasts 0.1 seconds. The wait of 0.25 begins in the second frame, after "next"; the
    // three frames after it bring the time to 0.1, 0.2 and 0.3, so it ends in the fifth.
    for (const char* expected : {"a.frame a.end", "a.frame a.next", "a.frame", "a.frame", "a.frame a.waited"}) {
        EXPECT_EQ(frame(), expected);
    }

    probe.StartRoutine(probe.HideSelf());
    EXPECT_EQ(frame(), "a.frame a.disable a.hid");
    probe.SetActive(true);
    EXPECT_EQ(frame(), "a.enable a.frame");
}

TEST_F(SceneTest, AnAnimationCanBeRestartedFromItsOwnEndState) {
    Animator& animator = scene.Create("toast").Add<Animator>();
    float progress = -1;
    int endings = 0;
    animator.AddState(
        {.Name = "In", .Trigger = "Show", .Seconds = 0.15f, .Pose = [&](float p) { progress = p; }, .Next = "End"});
    animator.AddState({.Name = "End", .OnEnter = [&] {
                           // Without the count, every ending would restart the animation and
                           // IsAnimating would not turn false.
                           if (++endings == 1) {
                               animator.SetTrigger("Show");
                           }
                       }});
    animator.SetTrigger("Show");
    frame();
    // 0.1 of 0.15 seconds have passed. The next frame reaches End, whose OnEnter sends the
    // animator back to "In" within that same frame.
    EXPECT_NEAR(progress, 2.0f / 3, 1e-4);
    EXPECT_TRUE(scene.IsAnimating());
    frame();
    EXPECT_EQ(animator.CurrentState(), "In");
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(progress, 1);
    EXPECT_FALSE(scene.IsAnimating());
    EXPECT_THROW(animator.SetTrigger("Jump"), std::logic_error);
}

TEST_F(SceneTest, APoolHandsOutParkedCopiesLastReturnedFirst) {
    const auto row = [this] {
        auto object = std::make_unique<SceneObject>("Row");
        object->Add<Probe>(log);
        return object;
    };
    SceneObjectPool<Probe> pool(row, scene.Create("List"), 1);
    Probe* a = pool.GetFromPool();
    Probe* b = pool.GetFromPool();
    EXPECT_EQ(b->Object().Path(), "List/InactivePooledObjects/Row");
    EXPECT_FALSE(a->IsActiveSelf() || b->IsActiveSelf());
    EXPECT_EQ(takeLog(), "");

    a->Object().SetParent(scene.Root());
    a->SetActive(true);
    // Both go back in the order they were handed out, a then b, so b comes out first.
    pool.AddActiveObjectsToPool();
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(pool.GetFromPool(), b);
    EXPECT_EQ(pool.GetFromPool(), a);
    pool.AddToPoolAndRemoveFromActiveObjects(b);
    EXPECT_EQ(pool.ActiveObjects, std::vector{a});
    EXPECT_EQ(pool.CreatedCount(), 2);
}

} // namespace
} // namespace Engine
