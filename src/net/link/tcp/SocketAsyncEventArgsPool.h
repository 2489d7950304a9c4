#pragma once

#include "net/link/tcp/SocketAsyncEventArgs.h"

#include <mutex>
#include <stdexcept>

namespace NetLink {

// The operation objects that are not in use. Safe on any thread.
class SocketAsyncEventArgsPool {
public:
    using Operation = std::shared_ptr<SocketAsyncEventArgs>;

    explicit SocketAsyncEventArgsPool(int capacity) { pool.reserve(static_cast<size_t>(capacity)); }

    // Counts from 1.
    int32_t AssignTokenId() { return ++nextTokenId; }

    void Push(Operation item) {
        if (!item)
            throw std::invalid_argument("Items added to a SocketAsyncEventArgsPool cannot be null");
        const std::lock_guard lock(mutex);
        pool.push_back(std::move(item));
    }

    // The newest, or null if there is none.
    Operation Pop() {
        const std::lock_guard lock(mutex);
        if (pool.empty())
            return nullptr;
        Operation item = std::move(pool.back());
        pool.pop_back();
        return item;
    }

    size_t Count() const {
        const std::lock_guard lock(mutex);
        return pool.size();
    }

private:
    mutable std::mutex mutex;
    std::vector<Operation> pool;
    std::atomic<int32_t> nextTokenId = 0;
};

} // namespace NetLink
