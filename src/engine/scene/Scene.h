#pragma once

#include "engine/scene/FrameTime.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <list>

namespace Engine {

// The tree of all objects, and the per-frame stepping of what runs in it. Inactive objects cost nothing.
class Scene {
public:
    static Scene& Instance();

    // The unnamed parent of all top-level objects.
    SceneObject& Root() { return root; }
    SceneObject& Create(std::string name) { return root.CreateChild(std::move(name)); }

    // A frame is these three in order. Whatever is enabled after BeginFrame waits for the next frame.
    void BeginFrame(float seconds);
    void Step();
    // Resumes the routines that wait for it, then deletes what was destroyed.
    void EndFrame();
    void RunFrame(float seconds);

    // Destroys every top-level object that is not kept across scenes.
    void Unload();
    // Destroys and deletes everything at once. Not for use during a frame.
    void Clear();

    // Passed on to every running component.
    void NotifyFocus(bool hasFocus);
    void NotifyPause(bool isPaused);
    void NotifyQuit();

    // Short movements ask for the next frame to come soon, however low the target frame rate is.
    void RequestSmoothFrame() { animating = true; }
    bool IsAnimating() const { return animating; }

private:
    friend class Component;
    friend class SceneObject;

    struct RunningRoutine {
        Routine Body;
        Handle<Component> Owner;
        unsigned Generation;
    };

    Scene();

    static bool isStopped(const RunningRoutine& routine);
    void setStepped(Component& component, bool isStepped);
    void startRoutine(Component& owner, Routine routine);
    void resumeRoutines(Routine::Phase phase);
    void deleteDoomed();
    template <class Visitor>
    void forEachStepped(size_t count, Visitor visit);

    SceneObject root;
    // In the order they were enabled; one that stops leaves a null behind until the next frame begins.
    std::vector<Component*> stepped;
    size_t steppedThisFrame = 0;
    std::list<RunningRoutine> routines;
    std::vector<Handle<SceneObject>> doomed;
    bool animating = false;
};

} // namespace Engine
