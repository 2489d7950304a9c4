#pragma once

#include <atomic>
#include <memory>
#include <mutex>

// Base of a process-wide object that is created on first use and never destroyed.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        EnsureInstance();
        return *instance.load(std::memory_order_acquire);
    }

    // False until the constructor of T has returned.
    static bool Exists() { return instance.load(std::memory_order_acquire) != nullptr; }

    static void EnsureInstance() {
        if (!Exists())
            create();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static void create() {
        const std::lock_guard lock(lockObject);
        if (!Exists())
            instance.store(std::make_unique<T>().release(), std::memory_order_release);
    }

    static inline std::mutex lockObject;
    static inline std::atomic<T*> instance = nullptr;
};
