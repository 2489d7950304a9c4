#pragma once

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "core/util/Ticks.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/research/Upgrades.h"
#include "net/commands/PlayerSessionData.h"
#include "support/EventLog.h"
#include "support/model/TestHost.h"

#include <gmock/gmock.h>

// The model on tiny content and a stopped clock.
class ModelTest : public testing::Test {
protected:
    // Noon on Wednesday, 14 January 2026.
    static constexpr int64_t StartTime = 739'629 * TicksPerDay + 12 * TicksPerHour;

    ModelTest();

    // Loads the content again with one file replaced.
    void Reload(const std::string& name, std::string text);
    // Moves the device's clock and the game's, without running the tick.
    void MoveClock(int64_t ticks);
    // Announces a record from the server, as the start of play does.
    void Sync(const Model::PlayerSessionData& record);

    int64_t Held(std::string_view resourceId) { return inventory.GetResourceInfo(resourceId).Value(); }

    TestHost host;
    Model::Client& client;
    Model::Inventory& inventory = client.Inventory;
    Model::Upgrades& upgrades = client.Upgrades;
};
