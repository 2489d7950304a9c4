#pragma once

#include "engine/canvas/View.h"
#include "engine/scene/SceneObjectPool.h"

namespace Engine {

// A container that is refilled with rows from a pool of its own. T is a component on each row. Create one with ListOf.
template <class T>
class PooledList : public Component {
public:
    // A row's path names its window and the row, without the list in between.
    static constexpr bool StaysUnnamed = true;

    PooledList(ObjectTemplate rowTemplate, SceneObject& root, int reserveCount)
        : Component(Unstepped{}), pool(std::move(rowTemplate), root, reserveCount) {}

    void Clear() { pool.AddActiveObjectsToPool(); }

    // Shows one more row at the end, for the caller to fill. It may be one that has shown something else before.
    T& Add(std::string name) { return AddTo(Object(), std::move(name)); }
    // The same for a pool that serves several containers.
    T& AddTo(SceneObject& container, std::string name) {
        T& row = *pool.GetFromPool();
        row.Object().Name = std::move(name);
        row.Object().SetParent(container);
        row.Object().SetActive(true);
        return row;
    }

    void Remove(T& row) { pool.AddToPoolAndRemoveFromActiveObjects(&row); }
    // In the order they were added.
    const std::vector<T*>& Rows() const { return pool.ActiveObjects; }

private:
    SceneObjectPool<T> pool;
};

// Makes the container a list whose rows come from a function that returns a Node.
template <class T, class RowTemplate>
Node ListOf(Node container, RowTemplate makeRow, int reserveCount = 0) {
    return container.With<PooledList<T>>([makeRow] { return makeRow().Release(); }, container.Object(), reserveCount);
}

// Makes the container a list of views of type T.
template <class T>
Node ListOf(Node container) {
    return ListOf<T>(std::move(container), [] { return Make<T>(); });
}

} // namespace Engine
