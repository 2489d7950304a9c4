#pragma once

#include "server/PlayerStore.h"
#include "support/TempFolder.h"
#include "support/model/ModelTest.h"

// The tiny content with a store, a calendar, tutorials and islands added, loaded here and laid out for a server too.
class ServerTest : public ModelTest {
protected:
    static constexpr char Device[] = "device'; DROP TABLE players;--";

    ServerTest();

    // What the server has on disk for the device's player.
    Server::Player Stored();
    void EditStored(const std::function<void(Server::Player&)>& edit);

    const TempFolder folder;
    const std::string content = folder / "content";
    const std::string database = folder / "players.db";
};
