#pragma once

#include "core/util/EventManager.h"

#include <vector>

// Records every event of one class that is raised while it lives.
template <class Event>
class EventLog {
public:
    std::vector<Event> Events;

    EventLog() { EventManager::Instance().AddListener(this, &EventLog::onEvent); }
    EventLog(const EventLog&) = delete;
    ~EventLog() { EventManager::Instance().RemoveListener(this, &EventLog::onEvent); }

    size_t Count() const { return Events.size(); }

private:
    void onEvent(const Event& e) { Events.push_back(e); }
};
