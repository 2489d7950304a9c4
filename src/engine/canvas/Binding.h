#pragma once

#include "engine/scene/SceneObject.h"

#include <type_traits>

namespace Engine {

// Ties a node to a field of the view that lays it out; write BIND(Field). The field, a pointer to the scene object or
// to one of its components, is set at once, and the object takes the field's name.
class Binding {
public:
    // Binds nothing.
    Binding() = default;

    template <class T>
    Binding(T*& field, const char* name) : field(&field), name(name), assign(&assignTo<T>) {}

    // Throws std::logic_error when the object lacks the component.
    void Apply(SceneObject& object) const;

private:
    template <class T>
    static bool assignTo(void* field, SceneObject& object, const char* name) {
        T*& pointer = *static_cast<T**>(field);
        if constexpr (std::is_same_v<T, SceneObject>) {
            pointer = &object;
        } else {
            pointer = object.Get<T>();
        }
        if constexpr (!requires { T::StaysUnnamed; }) {
            object.Name = name;
        }
        return pointer != nullptr;
    }

    void* field = nullptr;
    const char* name = nullptr;
    bool (*assign)(void*, SceneObject&, const char*) = nullptr;
};

} // namespace Engine

#define BIND(field) ::Engine::Binding(field, #field)
