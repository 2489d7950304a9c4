#pragma once

#include "engine/scene/Handle.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace Engine {

class Routine;
class SceneObject;

// A piece of behaviour on a scene object. It runs while it is enabled and its object is active.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    // Not available inside the constructor.
    SceneObject& Object() const { return *object; }

    // Shorthands for the same operations of the object.
    void SetActive(bool isActive);
    bool IsActive() const;
    bool IsActiveSelf() const;

    // Switches this component alone on or off.
    void SetEnabled(bool isEnabled);
    bool IsEnabled() const { return enabled; }
    bool IsRunning() const { return running; }

    // Runs the routine up to its first co_await at once; it ends early when this component stops running.
    // A component that is not running starts nothing.
    void StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineGeneration; }

    // Wraps a callback so that it does nothing once this component has been destroyed.
    template <class Callback>
    auto Guard(Callback callback) const {
        return [lifetime = Lifetime(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!lifetime.expired()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

protected:
    // For components that come in thousands and need neither OnStart nor OnFrame.
    struct Unstepped {};
    explicit Component(Unstepped) : stepped(false) {}

    // Once, when the object first becomes active. A parent is created and enabled before its children.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, just before the first OnFrame.
    virtual void OnStart() {}
    // Every frame, beginning with the one after the component was enabled.
    virtual void OnFrame() {}
    // At the end of the frame in which the object was destroyed, provided OnCreate has run.
    virtual void OnDestroy() {}
    // A child was added, removed, shown or hidden. Arrives whether or not the component is running.
    virtual void OnChildrenChanged() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Scene;
    friend class SceneObject;

    void followObject();

    SceneObject* object = nullptr;
    std::optional<size_t> stepSlot;
    unsigned routineGeneration = 0;
    bool stepped = true;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
};

} // namespace Engine
