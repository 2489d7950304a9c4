/*
 * Freezes the clock before the client is first fetched, then loads content; host is declared ahead
 * of client, so it already exists by then.
 */
#include "support/model/ModelTest.h"

#include "core/util/DeviceClock.h"
#include "core/util/Log.h"

namespace {

Model::Client& clientAt(int64_t ticks) {
    Log::SetInfoEnabled(false);
    DeviceClock::Freeze(ticks);
    return Model::Client::Instance();
}

} // namespace

ModelTest::ModelTest() : client(clientAt(StartTime)) {
    TestHost::LoadDatabases();
}

void ModelTest::Reload(const std::string& name, std::string text) {
    host.Files[name] = std::move(text);
    TestHost::LoadDatabases();
}

// The frozen device clock and the client's own tick count must move by the same amount to stay in
// step.
void ModelTest::MoveClock(int64_t ticks) {
    DeviceClock::Advance(ticks);
    client.CurrentTicks += ticks;
}

void ModelTest::Sync(const Model::PlayerSessionData& record) {
    EventManager::Instance().Raise(Model::SyncInitialSessionDataEvent{.SessionData = record});
}
