#pragma once

#include <condition_variable>
#include <mutex>

namespace NetLink {

// A counting semaphore that starts full. Unlike the standard one, it can be closed to send its waiters home.
class Semaphore {
public:
    explicit Semaphore(int size) : capacity(size), count(size) {}

    // False once it is closed.
    bool Wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return isClosed || count > 0; });
        if (isClosed)
            return false;
        --count;
        return true;
    }

    // False if it was full already.
    bool Release() {
        const std::lock_guard lock(mutex);
        if (count == capacity)
            return false;
        ++count;
        changed.notify_one();
        return true;
    }

    void Close() {
        const std::lock_guard lock(mutex);
        isClosed = true;
        changed.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    const int capacity;
    int count;
    bool isClosed = false;
};

} // namespace NetLink
