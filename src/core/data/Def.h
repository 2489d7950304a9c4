#pragma once

#include <memory>

namespace Model {

// A definition from the content: read-only, null when missing, and alive after a reload for as long as it is held.
template <class T>
using Def = std::shared_ptr<const T>;

} // namespace Model
