/*
 * Drives the frame loop: BeginFrame advances the clock and fixes who is stepped, Step runs
 * callbacks and routines, and EndFrame resumes the last routines and deletes destroyed objects.
 * Callbacks may enable, disable, start or destroy things at any point, so during a pass entries
 * are nulled, appended or queued, but not removed.
 */
#include "engine/scene/Scene.h"

#include "core/util/ProcessState.h"

namespace Engine {
namespace {

// What a test left in the scene goes before the singletons it may still call.
const ProcessState::Resetter reset([] { Scene::Instance().Clear(); });

} // namespace

Scene& Scene::Instance() {
    static Scene scene;
    return scene;
}

Scene::Scene() {
    // Set by hand, because activity otherwise comes down from a parent and the root has none.
    root.active = true;
}

template <class Visitor>
void Scene::forEachStepped(size_t count, Visitor visit) {
    for (size_t slot = 0; slot < count; ++slot) {
        // Read by index each time, since a visit may append to the vector and move its storage.
        if (Component* component = stepped[slot]) {
            visit(*component);
        }
    }
}

void Scene::BeginFrame(float seconds) {
    FrameTime::Advance(seconds);
    animating = false;
    std::erase(stepped, nullptr);
    steppedThisFrame = stepped.size();
    // Erasing shifts the entries, so slots are numbered anew: in [a, null, b], b moves from 2 to
    // 1. With a stale slot, setStepped would null another component's entry.
    for (size_t slot = 0; slot < stepped.size(); ++slot) {
        stepped[slot]->stepSlot = slot;
    }
}

void Scene::Step() {
    forEachStepped(steppedThisFrame, [](Component& component) {
        if (!std::exchange(component.started, true)) {
            component.OnStart();
        }
    });
    // A separate pass, so every OnStart comes before the first OnFrame. A component that OnStart
    // switched off is null by now and is skipped.
    forEachStepped(steppedThisFrame, [](Component& component) { component.OnFrame(); });
    resumeRoutines(Routine::Phase::Step);
}

void Scene::EndFrame() {
    resumeRoutines(Routine::Phase::EndOfFrame);
    deleteDoomed();
}

void Scene::RunFrame(float seconds) {
    BeginFrame(seconds);
    Step();
    EndFrame();
}

void Scene::Unload() {
    for (size_t i = 0; i < root.children.size(); ++i) {
        if (!root.children[i]->KeepAcrossScenes) {
            root.children[i]->Destroy();
        }
    }
}

void Scene::Clear() {
    for (const auto& object : root.children) {
        object->KeepAcrossScenes = false;
    }
    Unload();
    deleteDoomed();
}

void Scene::NotifyFocus(bool hasFocus) {
    forEachStepped(stepped.size(), [=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Scene::NotifyPause(bool isPaused) {
    forEachStepped(stepped.size(), [=](Component& component) { component.OnApplicationPause(isPaused); });
}

void Scene::NotifyQuit() {
    forEachStepped(stepped.size(), [](Component& component) { component.OnApplicationQuit(); });
}

bool Scene::isStopped(const RunningRoutine& routine) {
    return routine.Body.IsDone() || !routine.Owner || routine.Owner->routineGeneration != routine.Generation;
}

void Scene::setStepped(Component& component, bool isStepped) {
    if (isStepped) {
        component.stepSlot = stepped.size();
        stepped.push_back(&component);
    } else {
        stepped[*std::exchange(component.stepSlot, std::nullopt)] = nullptr;
    }
}

void Scene::startRoutine(Component& owner, Routine routine) {
    // The copied generation ties the routine to the present run of its owner; StopAllRoutines
    // raises the owner's number, and isStopped sees the mismatch.
    routines.push_back({std::move(routine), &owner, owner.routineGeneration});
    routines.back().Body.Resume();
}

void Scene::resumeRoutines(Routine::Phase phase) {
    // Routines started during this pass have already had their turn.
    auto routine = routines.begin();
    for (size_t left = routines.size(); left > 0; --left, ++routine) {
        if (!isStopped(*routine) && routine->Body.IsDue(phase)) {
            routine->Body.Resume();
        }
    }
}

void Scene::deleteDoomed() {
    // A routine's locals may refer to its owner, so they go first.
    routines.remove_if(isStopped);
    while (!doomed.empty()) {
        // OnDestroy may destroy further objects. They land in the emptied list and get a round of
        // their own.
        const auto batch = std::exchange(doomed, {});
        for (const auto& object : batch) {
            if (object) {
                object->announceDestruction();
            }
        }
        // Deletion waits until the whole batch has been told, so OnDestroy can still reach the
        // others. Deleting one object may take a later one with it, whose handle then is null.
        for (const auto& object : batch) {
            if (object && object->parent) {
                object->detach().reset();
            }
        }
    }
}

} // namespace Engine
