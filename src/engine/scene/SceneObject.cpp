/*
 * Keeps the object tree and passes activity down it. Each parent owns its children, which point
 * back with a plain pointer. SetActive and AddChild end in followParent, which compares the wanted
 * with the present state and hands a change to components first, then to children. Destroy only
 * switches off and queues; the scene announces and detaches later.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

std::string SceneObject::Path() const {
    std::string path = parent ? parent->Path() : std::string();
    if (!path.empty() && !Name.empty()) {
        path += '/';
    }
    return path + Name;
}

void SceneObject::SetActive(bool isActive) {
    if (activeSelf == isActive || doomed) {
        return;
    }
    activeSelf = isActive;
    // Without a parent only the switch is stored, and AddChild applies it later.
    if (parent) {
        parent->announceChildren();
        followParent();
    }
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    // Refers to the object, not to its place in the vector, so it survives callbacks that add more
    // children.
    SceneObject& added = *children.emplace_back(std::move(child));
    added.parent = this;
    ++childrenRevision;
    announceChildren();
    added.followParent();
    return added;
}

void SceneObject::SetParent(SceneObject& newParent) {
    // An object without a parent has no owner to take it from, and a move below itself would cut a
    // ring off the tree.
    if (!parent || newParent.IsWithin(*this)) {
        throw std::logic_error("Cannot move \"" + Path() + "\" under \"" + newParent.Path() + '"');
    }
    // Detaching leaves the active flag alone, so a move between two active parents neither
    // disables nor enables anything.
    newParent.AddChild(detach());
}

SceneObject* SceneObject::Find(std::string_view name) const {
    for (const auto& child : children) {
        // Searches a child's whole subtree before its next sibling, so a deeper match can win over
        // a later direct child.
        if (SceneObject* found = child->Name == name ? child.get() : child->Find(name)) {
            return found;
        }
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::Destroy() {
    // Must precede the flag, as SetActive ignores doomed objects.
    SetActive(false);
    if (!std::exchange(doomed, true)) {
        Scene::Instance().doomed.emplace_back(this);
    }
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.followObject();
    return added;
}

std::unique_ptr<SceneObject> SceneObject::detach() {
    SceneObject& owner = *std::exchange(parent, nullptr);
    const auto place = std::ranges::find(owner.children, this, &std::unique_ptr<SceneObject>::get);
    // Taken out before the erase, which would otherwise delete this object.
    std::unique_ptr<SceneObject> self = std::move(*place);
    owner.children.erase(place);
    ++owner.childrenRevision;
    owner.announceChildren();
    return self;
}

void SceneObject::followParent() {
    const bool shouldBeActive = activeSelf && parent && parent->active;
    if (active == shouldBeActive) {
        return;
    }
    active = shouldBeActive;

    // Callbacks may add components and move children about, hence the indices and the fresh start.
    for (size_t i = 0; i < components.size(); ++i) {
        components[i]->followObject();
    }
    for (size_t i = 0; i < children.size();) {
        const unsigned revision = childrenRevision;
        children[i]->followParent();
        i = revision == childrenRevision ? i + 1 : 0;
    }
}

void SceneObject::announceChildren() {
    for (const auto& component : components) {
        component->OnChildrenChanged();
    }
}

void SceneObject::announceDestruction() {
    for (size_t i = 0; i < components.size(); ++i) {
        // Clearing the flag keeps OnDestroy to one call when an object and its ancestor are both
        // queued.
        if (std::exchange(components[i]->created, false)) {
            components[i]->OnDestroy();
        }
    }
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->announceDestruction();
    }
}

} // namespace Engine
