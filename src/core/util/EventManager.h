#pragma once

#include "core/util/Singleton.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

// Base of everything that travels on the event bus.
struct GameEvent {};

// The synchronous event bus of the main thread. Handlers run inside Raise, oldest first, for their exact event class.
// A handler is known by its receiver and method, and is registered at most once.
class EventManager : public Singleton<EventManager> {
public:
    template <class Receiver, class Owner, std::derived_from<GameEvent> Event>
    void AddListener(Receiver* receiver, void (Owner::*method)(const Event&)) {
        Owner* owner = receiver;
        add(classOf<Event>(), {identify(owner, method), [owner, method](const GameEvent& e) {
                                   (owner->*method)(static_cast<const Event&>(e));
                               }});
    }

    template <class Receiver, class Owner, std::derived_from<GameEvent> Event>
    void RemoveListener(Receiver* receiver, void (Owner::*method)(const Event&)) {
        remove(classOf<Event>(), identify<Owner>(receiver, method));
    }

    template <class Receiver, class Owner, std::derived_from<GameEvent> Event>
    void RegisterListener(Receiver* receiver, void (Owner::*method)(const Event&), bool isRegistering) {
        if (isRegistering)
            AddListener(receiver, method);
        else
            RemoveListener(receiver, method);
    }

    // Handlers added or removed meanwhile take effect from the next Raise.
    template <std::derived_from<GameEvent> Event>
    void Raise(const Event& e) const {
        dispatch(classOf<Event>(), e);
    }

    // Runs one step of a longer piece of work so that a failure costs only itself: a failing handler of an event that
    // the step raises is reported and the other handlers still run, and so is the step's own failure, unless the work
    // cannot go on without the step, which then lets it through.
    static void RunStep(const std::function<void()>& step, const std::function<void(const std::exception&)>& report,
        bool isNeeded = false);

private:
    // While one is alive, a handler that fails is reported to it and the others still run, so that whoever raised the
    // event can finish what it began. The innermost one takes the reports.
    class FailureContainment {
    public:
        explicit FailureContainment(std::function<void(const std::exception&)> report);
        FailureContainment(const FailureContainment&) = delete;
        ~FailureContainment();

    private:
        friend EventManager;
        const std::function<void(const std::exception&)> report;
        FailureContainment* const outer;
    };

    struct Identity {
        const void* Receiver = nullptr;
        std::array<std::byte, 2 * sizeof(void*)> Method{};
        bool operator==(const Identity&) const = default;
    };

    struct Handler {
        Identity Id;
        std::function<void(const GameEvent&)> Call;
    };

    using HandlerList = std::vector<Handler>;

    template <class Owner, class Method>
    static Identity identify(const Owner* receiver, Method method) {
        Identity id{.Receiver = receiver};
        static_assert(sizeof method <= sizeof id.Method);
        std::memcpy(id.Method.data(), &method, sizeof method);
        return id;
    }

    template <class Event>
    static size_t classOf() {
        static const size_t index = nextClassIndex();
        return index;
    }

    static size_t nextClassIndex();
    void add(size_t eventClass, Handler handler);
    void remove(size_t eventClass, const Identity& id);
    void dispatch(size_t eventClass, const GameEvent& e) const;

    // A list is replaced, never changed, so a running dispatch keeps the one it took.
    std::vector<std::shared_ptr<const HandlerList>> delegates;
    FailureContainment* containment = nullptr;
};
