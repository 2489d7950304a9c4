#pragma once

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <functional>

namespace Engine {

// Builds one more copy of a row or a marker, outside the scene.
using ObjectTemplate = std::function<std::unique_ptr<SceneObject>()>;

// Keeps copies of a template for reuse; T is a component on each copy. The one returned last is handed out first.
template <class T>
class SceneObjectPool {
public:
    SceneObjectPool(ObjectTemplate poolObjectTemplate, SceneObject& root, int reserveCount)
        : poolObjectTemplate(std::move(poolObjectTemplate)), poolContainer(&root.CreateChild("InactivePooledObjects")) {
        poolContainer->SetActive(false);
        for (int i = 0; i < reserveCount; ++i) {
            AddToPool(create());
        }
    }

    // Handed out and not yet returned, in hand-out order.
    std::vector<T*> ActiveObjects;

    // The copy is still inactive and parked: the caller activates and places it.
    T* GetFromPool() {
        if (pool.empty()) {
            pool.push_back(create());
        }
        ActiveObjects.push_back(pool.back());
        pool.pop_back();
        return ActiveObjects.back();
    }

    void AddToPool(T* poolObject) {
        pool.push_back(poolObject);
        poolObject->Object().SetParent(*poolContainer);
        poolObject->Object().SetActive(false);
    }

    void AddToPoolAndRemoveFromActiveObjects(T* poolObject) {
        AddToPool(poolObject);
        if (const auto entry = std::find(ActiveObjects.begin(), ActiveObjects.end(), poolObject);
            entry != ActiveObjects.end()) {
            ActiveObjects.erase(entry);
        }
    }

    void AddActiveObjectsToPool() {
        for (T* poolObject : std::exchange(ActiveObjects, {})) {
            AddToPool(poolObject);
        }
    }

    int CreatedCount() const { return createdPooledObjectCount; }

private:
    T* create() {
        SceneObject& copy = poolContainer->AddChild(poolObjectTemplate());
        copy.SetActive(false);
        ++createdPooledObjectCount;
        return copy.Get<T>();
    }

    std::vector<T*> pool;
    int createdPooledObjectCount = 0;
    ObjectTemplate poolObjectTemplate;
    SceneObject* poolContainer;
};

} // namespace Engine
