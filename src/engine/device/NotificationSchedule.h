#pragma once

#include "engine/device/Services.h"

#include <boost/describe/class.hpp>

namespace Engine {

// Stands in for the system's notifications: the notes are listed in a file in the data folder, and never shown.
class NotificationSchedule : public NotificationService {
public:
    static constexpr const char* FileName = "notifications.json";

    struct Entry {
        int Id = 0;
        int64_t DueUtcTicks = 0;
        std::string Title;
        std::string Text;
        std::string Icon;
        // As in "#0099FFFF".
        std::string IconColor;
        BOOST_DESCRIBE_CLASS(Entry, (), (Id, DueUtcTicks, Title, Text, Icon, IconColor), (), ())
    };

    // In the order they were scheduled. An unreadable file counts as empty.
    static std::vector<Entry> Read();

    void Schedule(const LocalNotification& note) override;
    void Cancel(int id) override;
    void ClearAll() override;
};

} // namespace Engine
