#pragma once

#include <vector>

namespace Engine {

// The enabled components of one kind, oldest first.
template <typename T>
std::vector<T*>& EnabledList() {
    // Never destroyed: components still leave the list while the process's static objects are torn down.
    static union Storage {
        std::vector<T*> List;
        Storage() : List() {}
        ~Storage() {}
    } storage;
    return storage.List;
}

} // namespace Engine
