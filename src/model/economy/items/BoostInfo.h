#pragma once

#include "core/data/Def.h"
#include "model/economy/items/ConsumableDefinition.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace Model {

// The running timer of one boost family. Every tier feeds the same timer, and its strength is the first tier's.
class BoostInfo {
public:
    struct SaveDataContainer {
        std::string Id;
        int64_t StartTime = 0;
        int64_t EndTime = 0;
        BOOST_DESCRIBE_CLASS(SaveDataContainer, (), (Id, StartTime, EndTime), (), ())
    };

    explicit BoostInfo(const SaveDataContainer& saveData);
    // A timer that starts and ends now.
    explicit BoostInfo(const std::string& id);
    // Reads the server's "start,end". Anything else gives a timer that ended long ago. Needs no game clock.
    BoostInfo(const std::string& id, std::string_view startAndEndTime);

    // Moves the end by the item's duration and announces it.
    void AddTime(const ConsumableDefinition& definition);
    bool IsExpired() const;
    // Announces the end. Removing the timer is up to its owner.
    void Expire() const;
    // Rounded down, and negative once the end has passed.
    int64_t GetTimeRemainingInSeconds() const;

    SaveDataContainer SaveData() const { return {Id, StartTime, EndTime}; }

    std::string Id; // the family's base id
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    Def<ConsumableDefinition> BaseBoost;
};

} // namespace Model
