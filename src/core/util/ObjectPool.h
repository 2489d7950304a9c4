#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <vector>

// Keeps plain objects for reuse, first in, first out. The pool owns every object it has created; one that comes back
// out still holds its old values.
template <class T>
class ObjectPool {
public:
    // Handed out and not yet returned, in hand-out order.
    std::vector<T*> ActiveObjects;

    explicit ObjectPool(int reserveCount = 0) {
        for (int i = 0; i < reserveCount; ++i)
            AddToPool(&created.emplace_back());
    }

    T* GetFromPool() {
        T* object = oldestFree < pool.size() ? pool[oldestFree++] : &created.emplace_back();
        ActiveObjects.push_back(object);
        return object;
    }

    void AddToPool(T* object) {
        // Closing the gap at the front only before growing keeps steady use free of allocation.
        if (pool.size() == pool.capacity()) {
            pool.erase(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(oldestFree));
            oldestFree = 0;
        }
        pool.push_back(object);
    }

    void AddToPoolAndRemoveFromActiveObjects(T* object) {
        AddToPool(object);
        if (const auto found = std::ranges::find(ActiveObjects, object); found != ActiveObjects.end())
            ActiveObjects.erase(found);
    }

    void AddActiveObjectsToPool() {
        for (T* object : ActiveObjects)
            AddToPool(object);
        ActiveObjects.clear();
    }

    size_t CreatedPooledObjectCount() const { return created.size(); }

private:
    std::deque<T> created;
    std::vector<T*> pool;
    size_t oldestFree = 0;
};
