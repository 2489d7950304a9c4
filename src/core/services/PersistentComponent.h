#pragma once

#include "core/services/GameNamespace.h"
#include "engine/scene/SceneObject.h"

namespace Game {

// Base of a component of which there is one for the life of the program. The first publishes itself and outlives
// scene loads; a later one destroys its own object.
template <class T, class Base = Component>
class PersistentComponent : public Base {
public:
    static inline T* Instance = nullptr;

    ~PersistentComponent() override {
        if (published)
            Instance = nullptr;
    }

protected:
    // OnCreate, for the first one only.
    virtual void OnPublished() {}

    void OnCreate() override {
        if (Instance) {
            this->Object().Destroy();
            return;
        }
        Instance = static_cast<T*>(this);
        published = true;
        this->Object().KeepAcrossScenes = true;
        OnPublished();
    }

private:
    bool published = false;
};

} // namespace Game
