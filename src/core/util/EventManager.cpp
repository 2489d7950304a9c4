/*
 * Keeps one handler list for each event class, found by a number that the class gets on first use.
 * Adding and removing build a new list and swap it in, while dispatch walks the one it holds.
 */
#include "core/util/EventManager.h"

#include <algorithm>
#include <utility>

size_t EventManager::nextClassIndex() {
    static std::atomic<size_t> count = 0;
    return count++;
}

void EventManager::add(size_t eventClass, Handler handler) {
    // The table grows only here; remove and dispatch take a number beyond its end as a class
    // without handlers.
    if (eventClass >= delegates.size())
        delegates.resize(eventClass + 1);
    auto& current = delegates[eventClass];
    if (current && std::ranges::find(*current, handler.Id, &Handler::Id) != current->end())
        return;

    HandlerList handlers = current ? *current : HandlerList{};
    handlers.push_back(std::move(handler));
    current = std::make_shared<const HandlerList>(std::move(handlers));
}

void EventManager::remove(size_t eventClass, const Identity& id) {
    if (eventClass >= delegates.size() || !delegates[eventClass])
        return;
    HandlerList handlers = *delegates[eventClass];
    if (std::erase_if(handlers, [&](const Handler& handler) { return handler.Id == id; }) > 0)
        delegates[eventClass] = std::make_shared<const HandlerList>(std::move(handlers));
}

void EventManager::dispatch(size_t eventClass, const GameEvent& e) const {
    if (eventClass >= delegates.size())
        return;
    // Copying the pointer keeps the list alive if a handler adds or removes listeners; a reference
    // into delegates could dangle once add resizes it.
    const auto handlers = delegates[eventClass];
    if (!handlers)
        return;
    for (const Handler& handler : *handlers) {
        // Without containment the first exception leaves Raise, and later handlers do not run.
        if (!containment) {
            handler.Call(e);
            continue;
        }
        try {
            handler.Call(e);
        } catch (const std::exception& failure) {
            containment->report(failure);
        }
    }
}

EventManager::FailureContainment::FailureContainment(std::function<void(const std::exception&)> report)
    : report(std::move(report)), outer(std::exchange(Instance().containment, this)) {}

EventManager::FailureContainment::~FailureContainment() {
    Instance().containment = outer;
}

void EventManager::RunStep(
    const std::function<void()>& step, const std::function<void(const std::exception&)>& report, bool isNeeded) {
    const FailureContainment containment(report);
    // A needed step's own exception passes to the caller, but failing handlers of events it raises
    // are still contained and reported.
    if (isNeeded) {
        step();
        return;
    }
    try {
        step();
    } catch (const std::exception& failure) {
        report(failure);
    }
}
