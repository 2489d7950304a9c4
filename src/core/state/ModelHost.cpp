#include "core/state/ModelHost.h"

#include <stdexcept>
#include <utility>

namespace Model {
namespace {

ModelHost* current = nullptr;

} // namespace

ModelHost::ModelHost() : previous(std::exchange(current, this)) {}

ModelHost::~ModelHost() {
    // Hosts need not end in the order they began.
    ModelHost** link = &current;
    while (*link != this)
        link = &(*link)->previous;
    *link = previous;
}

ModelHost& ModelHost::Current() {
    if (!current)
        throw std::logic_error("the model has no host");
    return *current;
}

} // namespace Model
