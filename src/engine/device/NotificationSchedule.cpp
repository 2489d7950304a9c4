#include "engine/device/NotificationSchedule.h"

#include "core/util/DeviceClock.h"
#include "core/util/Json.h"
#include "core/util/Log.h"
#include "core/util/Numeric.h"
#include "core/util/SafeFile.h"
#include "core/util/Ticks.h"
#include "engine/device/Device.h"

#include <fmt/core.h>

#include <system_error>

namespace Engine {

namespace {

using Entries = std::vector<NotificationSchedule::Entry>;

// A few reminders take a few hundred bytes. A longer file is damaged.
constexpr size_t MaxBytes = 1 << 20;

// A reminder that cannot be kept must not stop the save that follows it.
void write(const Entries& entries) {
    try {
        SafeFile::Write(Device::DataPath(NotificationSchedule::FileName), Json::Write(entries, Json::Style::Pretty));
    } catch (const std::system_error& failure) {
        Log::Warning(std::string("Cannot keep the notifications: ") + failure.what());
    }
}

bool remove(Entries& entries, int id) {
    return std::erase_if(entries, [id](const auto& entry) { return entry.Id == id; }) > 0;
}

} // namespace

Entries NotificationSchedule::Read() {
    try {
        return Json::Read<Entries>(SafeFile::Read(Device::DataPath(FileName), MaxBytes).value_or("[]"));
    } catch (const std::runtime_error& failure) {
        // Replaced at once by an empty list, so that this is said once.
        Log::Warning(std::string("Cannot read the notifications, and they start afresh: ") + failure.what());
        write({});
        return {};
    }
}

void NotificationSchedule::Schedule(const LocalNotification& note) {
    const int64_t delay = Numeric::SaturatingMultiply(note.DelayInSeconds, TicksPerSecond);
    const Color32 color = note.IconColor.ToBytes();

    Entries entries = Read();
    remove(entries, note.Id);
    entries.push_back({note.Id, Numeric::SaturatingAdd(DeviceClock::UtcTicks(), delay), note.Title, note.Text,
        note.Icon, fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.R, color.G, color.B, color.A)});
    write(entries);
}

void NotificationSchedule::Cancel(int id) {
    if (Entries entries = Read(); remove(entries, id))
        write(entries);
}

void NotificationSchedule::ClearAll() {
    if (!Read().empty())
        write({});
}

} // namespace Engine
