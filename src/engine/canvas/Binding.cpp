/*
 * Runs the typed assignment that the constructor stored; a default Binding has none and does
 * nothing.
 */
#include "engine/canvas/Binding.h"

#include <stdexcept>

namespace Engine {

void Binding::Apply(SceneObject& object) const {
    if (assign && !assign(field, object, name)) {
        throw std::logic_error(std::string("The node bound to ") + name + " is not of that field's type");
    }
}

} // namespace Engine
