#pragma once

#include <memory>

namespace Engine {

// Base of everything a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    // Expires when this object is gone.
    std::weak_ptr<const void> Lifetime() const {
        if (!token) {
            token = std::make_shared<char>();
        }
        return token;
    }

protected:
    ~Tracked() = default;

private:
    mutable std::shared_ptr<const void> token;
};

// A pointer to a scene object or a component that turns null once its target has been destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : target(target), lifetime(target ? target->Lifetime() : std::weak_ptr<const void>()) {}

    T* Get() const { return lifetime.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target = nullptr;
    std::weak_ptr<const void> lifetime;
};

} // namespace Engine
