#pragma once

#include "core/state/SaveFile.h"
#include "support/TempFolder.h"
#include "support/model/TestHost.h"

// The biggest island a save can hold: 128 x 128 tiles, all the player's, with thousands of working buildings and a
// save file of its own.
class LargestIsland {
public:
    static constexpr int ManyBuildings = 2000;

    explicit LargestIsland(int buildingCount = ManyBuildings);

    // Without this the stores would fill over repeated ticks, and full ones are cheap.
    static void EmptyStores();

    TempFolder Folder;
    Model::SaveFile Save{Folder.Path, false};

private:
    TestHost host;
};
