/*
 * Hands items from thread to thread, the newest first, with one mutex around every access.
 */
#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

namespace NetLink {

// A stack for several threads, whose Pop waits until there is something to take.
template <class T>
class BlockingStack {
public:
    void Push(T item) {
        const std::lock_guard lock(mutex);
        items.push_back(std::move(item));
        // Threads wait only while the stack is empty, so only the push that ends this has to wake
        // them. It wakes them all, and those that find nothing left wait again.
        if (items.size() == 1)
            hasItems.notify_all();
    }

    T Pop() {
        std::unique_lock lock(mutex);
        hasItems.wait(lock, [this] { return !items.empty(); });
        T item = std::move(items.back());
        items.pop_back();
        return item;
    }

    void Clear() {
        const std::lock_guard lock(mutex);
        items.clear();
    }

    size_t Count() const {
        const std::lock_guard lock(mutex);
        return items.size();
    }

private:
    mutable std::mutex mutex;
    std::condition_variable hasItems;
    std::vector<T> items;
};

} // namespace NetLink
