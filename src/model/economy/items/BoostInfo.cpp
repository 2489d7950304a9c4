/*
 * Holds a boost's start and end in ticks and compares them with the client's clock. The other
 * constructors all delegate to the one that takes save data, which also looks up the definition.
 */
#include "model/economy/items/BoostInfo.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "core/util/Ticks.h"
#include "model/economy/items/ItemDatabase.h"

namespace Model {
namespace {

int64_t now() {
    return Client::Instance().CurrentTicks;
}

BoostInfo::SaveDataContainer parseTimes(const std::string& id, std::string_view startAndEndTime) {
    const std::vector<std::string> parts = Text::SplitToList(startAndEndTime);
    if (parts.size() < 2)
        return {.Id = id};
    // Each part falls back to 0 on its own, and parts after the second are ignored.
    return {id, Text::TryParse<int64_t>(parts[0]).value_or(0), Text::TryParse<int64_t>(parts[1]).value_or(0)};
}

} // namespace

// BaseBoost is looked up through the member Id, so Id must stay declared before it.
BoostInfo::BoostInfo(const SaveDataContainer& saveData)
    : Id(saveData.Id),
      StartTime(saveData.StartTime),
      EndTime(saveData.EndTime),
      BaseBoost(ItemDatabase::Instance().GetDefinitionById(Id)) {}

BoostInfo::BoostInfo(const std::string& id) : BoostInfo(SaveDataContainer{id, now(), now()}) {}

BoostInfo::BoostInfo(const std::string& id, std::string_view startAndEndTime)
    : BoostInfo(parseTimes(id, startAndEndTime)) {}

void BoostInfo::AddTime(const ConsumableDefinition& definition) {
    // The time is added to the stored end and not to the current moment, so several uses add up.
    EndTime = Numeric::SaturatingAdd(EndTime, definition.DurationInTicks());
    EventManager::Instance().Raise(BoostTimeAddedEvent{.Id = Id});
}

bool BoostInfo::IsExpired() const {
    // The end tick itself already counts as expired.
    return now() >= EndTime;
}

void BoostInfo::Expire() const {
    EventManager::Instance().Raise(BoostTimeEndedEvent{.Id = Id});
}

int64_t BoostInfo::GetTimeRemainingInSeconds() const {
    const int64_t ticks = Numeric::SaturatingSubtract(EndTime, now());
    // Division truncates toward zero, so a negative remainder needs one more taken off: half a
    // second past the end gives 0 - 1 = -1, while 1.5 seconds left gives 1.
    return ticks / TicksPerSecond - (ticks % TicksPerSecond < 0 ? 1 : 0);
}

} // namespace Model
