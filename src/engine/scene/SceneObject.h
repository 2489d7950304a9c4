#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A named node of the scene's tree. It owns its components and its children. An object outside the scene counts as
// inactive, so a whole subtree can be put together before any of it runs.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name = {}) : Name(std::move(name)) {}

    std::string Name;
    // Spares a top-level object from Scene::Unload.
    bool KeepAcrossScenes = false;

    // The names from the top of the scene down to this object, joined by "/". Unnamed objects are left out.
    std::string Path() const;

    void SetActive(bool isActive);
    bool IsActiveSelf() const { return activeSelf; }
    // True when this object and everything above it is active.
    bool IsActive() const { return active; }

    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& CreateChild(std::string name);
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    // Makes this object the last child of the new parent, which may be its present one.
    void SetParent(SceneObject& newParent);
    // The first descendant of that name, active or not.
    SceneObject* Find(std::string_view name) const;
    bool IsWithin(const SceneObject& ancestor) const;

    // Deactivates the object now and deletes it, with everything below it, at the end of the frame.
    void Destroy();

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // Looks at this object first, then at each ancestor.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    // Every T on this object and below it, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }

private:
    friend class Scene;

    template <class T>
    void collect(std::vector<T*>& found) const {
        if (T* own = Get<T>()) {
            found.push_back(own);
        }
        for (const auto& child : children) {
            child->collect(found);
        }
    }

    std::unique_ptr<SceneObject> detach();
    void followParent();
    void announceChildren();
    void announceDestruction();

    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
    unsigned childrenRevision = 0;
    bool activeSelf = true;
    bool active = false;
    bool doomed = false;
};

} // namespace Engine
