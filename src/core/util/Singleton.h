#pragma once

#include "core/util/ProcessState.h"

#include <atomic>
#include <memory>
#include <mutex>

// Base of a process-wide object that is created on first use. The game never destroys one; a reset of the process's
// state (ProcessState) does, and the next use makes it afresh.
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
        if (Exists())
            return;
        instance.store(std::make_unique<T>().release(), std::memory_order_release);
        ProcessState::AddDisposer(&dispose);
    }

    // The instance stays readable while its destructor runs, which may still ask for it.
    static void dispose() {
        delete instance.load(std::memory_order_acquire);
        instance.store(nullptr, std::memory_order_release);
    }

    static inline std::mutex lockObject;
    static inline std::atomic<T*> instance = nullptr;
};
