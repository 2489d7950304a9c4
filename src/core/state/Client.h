#pragma once

#include "core/data/ConfigFile.h"
#include "core/data/Def.h"
#include "core/state/GameState.h"
#include "core/util/FastRandom.h"
#include "core/util/Singleton.h"

#include <array>
#include <vector>

namespace Model {

class Inventory;
class Upgrades;
struct AppVariablesDefinition;
struct CampaignMapInfo;
struct MapFile;
struct PlayerSessionData;
struct VariablesDefinition;

// The root of the model: the game clock, the shared generator, the player's record and the settings. It creates the
// managers, whose constructors therefore must not ask for it.
class Client : public Singleton<Client> {
    const std::unique_ptr<Model::Inventory> inventory;
    const std::unique_ptr<Model::Upgrades> upgrades;

public:
    // Rolls for the map, hazards, combat and loot. Every roll shifts those after it.
    FastRandom ViewRandom{0};
    int32_t LastRandomSeed = 0;
    Model::Inventory& Inventory = *inventory;
    Model::Upgrades& Upgrades = *upgrades;
    // The server's time, as of this frame.
    int64_t CurrentTicks = 0;
    GameState::GameVersions CurrentVersion = GameState::LatestVersion;
    Def<VariablesDefinition> CurrentVariables;
    Def<AppVariablesDefinition> CurrentAppVariables;
    // The id under which the server knows this device. Saves name it, so that a lost id can be found again.
    std::string DeviceId;

    Client();
    ~Client();

    // The per-frame step while the game is playing.
    void Update();
    // Resets the model and the views for a new island.
    void ClearRuntimeState();

    // Builds the island that the server has planned, after ClearRuntimeState. A missing map file is replaced by one
    // from the settings. A bad map or record throws DataError and leaves no island behind.
    void StartNewMap(const CampaignMapInfo& info);
    void StartNewMap(std::shared_ptr<const MapFile> file, bool isFromMapEditor, const CampaignMapInfo& info);
    void LoadMap(const MapFile& file, bool isFromMapEditor, const CampaignMapInfo& info);

    void NewRandom(int32_t seed);
    // Seeds from the game clock.
    void NewRandom();

    // Queues every database's files with the host. FinishDatabaseLoad follows once they have all arrived.
    void StartDatabaseLoad();
    void FinishDatabaseLoad();
    // A file that is missing or that its reader rejects throws a DataError naming it, where the host delivers it.
    static void LoadConfigAsset(const std::string& assetPath, Kivo::DataProcessDelegate processingDelegate);
    static void LoadConfigAssets(const std::vector<Kivo::LoadDataPayload>& loadDataPayloadList);

    // Keeps the record and sets the game clock by it.
    void SetPlayerSessionData(PlayerSessionData record);
    // Announces the record, so that the managers take what the server holds for them.
    void SyncPlayerSessionData();
    bool IsClientOutOfDate() const;
    bool HasPlayerSessionData() const { return playerSessionData != nullptr; }
    int32_t GetPlayerId() const;
    std::array<uint8_t, 4> GetPlayerIdBytes() const;
    bool IsChild() const { return false; }

    // Asks for one save at the end of the frame.
    void QueueSave() { queueSave = true; }
    bool TakeQueuedSave();

    // The progress of the start-up.
    bool IsLoggingStartup() const { return isLoggingStartup; }
    void LogWithSWBegin() { isLoggingStartup = true; }
    static void LogWithSW(std::string_view text);
    void LogWithSWEnd();

    // Diagnostics, silent in a player's game unless switched on (Log::SetDiagnosticsEnabled). Traces never show.
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void LogTrace(std::string_view) {}

private:
    void refreshClock();
    std::shared_ptr<const MapFile> pickMap();
    static std::shared_ptr<const MapFile> loadMapFile(const std::string& name);

    std::unique_ptr<PlayerSessionData> playerSessionData;
    int64_t serverOffset = 0;
    bool queueSave = false;
    bool isLoggingStartup = false;
};

} // namespace Model
