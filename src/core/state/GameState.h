#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>

namespace Model {

// The save record: its version, then the JSON text of each manager's state. An empty text means no data.
struct GameState {
    enum class GameVersions : int32_t {
        Version_0001,
        Version_0002,
        Version_0003,
        Version_PrivateBeta,
        Version_PrivateBeta2,
        Version_PrivateBeta3,
        Version_PrivateBeta4,
        Version_SoftLaunch1,
        Version_SoftLaunch2,
        Version_WorldWide1,
        Version_WorldWide1_2_1,
        Version_WorldWide1_2_2,
        Version_WorldWide1_3,
        Version_WorldWide1_3_1,
        Version_WorldWide1_3_2,
        TotalVersions
    };

    // The version of the saves that this build writes, and of the server that it accepts.
    static constexpr GameVersions LatestVersion = GameVersions::Version_WorldWide1_3_2;

    GameVersions GameVersion = LatestVersion;
    std::string InventoryEntity;
    std::string Terrain;
    std::string TerrainInfo;
    std::string EntityManager;
    std::string UpgradeEntity;
    std::string TimeManager;
    std::string TutorialManager;
    std::string LootManager;
    std::string UnlockManager;
    std::string ObjectiveManager;
    std::string WinningConditionsManager;
    std::string StatTracker;
    std::string StoreManager;
    std::string RetentionManager;
    // Whose island this is: 0 and empty in saves that are older than the question.
    int32_t PlayerId = 0;
    std::string DeviceId;

    void Wipe() { *this = {}; }

    // Nothing in the earliest saves can be used.
    void UpgradeVersionIfNeeded() {
        if (GameVersion <= GameVersions::Version_PrivateBeta3)
            Wipe();
        GameVersion = LatestVersion;
    }

    BOOST_DESCRIBE_CLASS(GameState, (),
        (GameVersion, InventoryEntity, Terrain, TerrainInfo, EntityManager, UpgradeEntity, TimeManager, TutorialManager,
            LootManager, UnlockManager, ObjectiveManager, WinningConditionsManager, StatTracker, StoreManager,
            RetentionManager, PlayerId, DeviceId),
        (), ())
};

} // namespace Model
