/*
 * Builds a view in a fixed order: layout, attaching, then OnBuilt.
 */
#include "engine/canvas/View.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace Engine {

Node View::Build(std::unique_ptr<View> view) {
    View& built = *view;
    const std::string qualifiedName = boost::core::demangle(typeid(built).name());
    // With no colon in the name, npos + 1 wraps to 0 and keeps it whole.
    Node node = built.layout().Named(qualifiedName.substr(qualifiedName.rfind(':') + 1));
    node.Object().Attach(std::move(view));
    built.OnBuilt();
    return node;
}

} // namespace Engine
