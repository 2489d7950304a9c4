/*
 * Works out whether a component runs from its own switch and its object's activity, and turns
 * changes into OnCreate, OnEnable and OnDisable.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace Engine {

void Component::SetActive(bool isActive) {
    object->SetActive(isActive);
}

bool Component::IsActive() const {
    return object->IsActive();
}

bool Component::IsActiveSelf() const {
    return object->IsActiveSelf();
}

void Component::SetEnabled(bool isEnabled) {
    enabled = isEnabled;
    if (object) {
        followObject();
    }
}

void Component::StartRoutine(Routine routine) {
    if (object->IsActive() && enabled) {
        Scene::Instance().startRoutine(*this, std::move(routine));
    }
}

void Component::followObject() {
    if (!created && object->IsActive()) {
        created = true;
        OnCreate();
    }

    // OnCreate may have hidden the object again.
    const bool shouldRun = enabled && object->IsActive();
    // Comes before the early return: OnCreate may have started a routine and then hidden the
    // object, while running was false all along.
    if (!shouldRun) {
        StopAllRoutines();
    }
    if (running == shouldRun) {
        return;
    }
    // Set before the callbacks, since they may switch the component again and re-enter this
    // method.
    running = shouldRun;
    if (stepped) {
        Scene::Instance().setStepped(*this, running);
    }
    if (running) {
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace Engine
