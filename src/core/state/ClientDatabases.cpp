/*
 * Loads the game's settings in two stages. StartDatabaseLoad lets each database queue its files,
 * and every file requested through LoadConfigAsset goes to the host with a callback that decodes
 * the bytes and hands them to the database's reader. FinishDatabaseLoad then picks the two
 * variable records that the client keeps at hand and initializes the databases that need a further
 * step.
 */
#include "core/state/Client.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/ModelHost.h"
#include "core/util/DataError.h"
#include "model/economy/items/ItemDatabase.h"
#include "model/economy/loot/LootDatabase.h"
#include "model/economy/progression/OstrelProgressionDatabase.h"
#include "model/economy/relics/RelicCollectionDatabase.h"
#include "model/economy/research/UpgradeDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/variables/VariablesDatabase.h"
#include "model/goals/MonthlyRewardDatabase.h"
#include "model/goals/ShopDatabase.h"
#include "model/goals/TutorialDatabase.h"
#include "model/world/EnemyDatabase.h"
#include "model/world/IslandMapDatabase.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainDatabase.h"

namespace Model {

void Client::StartDatabaseLoad() {
    // Loot pools are numbered as they are first named, so the server and the game must keep this same order.
    LocalizationDatabase::Instance().QueueAsyncLoad();
    ResourceDatabase::Instance().QueueAsyncLoad();
    StructureDatabase::Instance().QueueAsyncLoad();
    UpgradeDatabase::Instance().QueueAsyncLoad();
    VariablesDatabase::Instance().QueueAsyncLoad();
    TerrainDatabase::Instance().QueueAsyncLoad();
    TutorialDatabase::Instance().QueueAsyncLoad();
    EnemyDatabase::Instance().QueueAsyncLoad();
    RelicCollectionDatabase::Instance().QueueAsyncLoad();
    LootDatabase::Instance().QueueAsyncLoad();
    ItemDatabase::Instance().QueueAsyncLoad();
    ShopDatabase::Instance().QueueAsyncLoad();
    MonthlyRewardDatabase::Instance().QueueAsyncLoad();
    OstrelProgressionDatabase::Instance().QueueAsyncLoad();
    IslandMapDatabase::Instance().QueueAsyncLoad();
}

void Client::FinishDatabaseLoad() {
    // These lookups need the variables to have been read, so calling this before the files have
    // arrived ends in one of the errors below.
    CurrentVariables = VariablesDatabase::Instance().GetDefinitionById("Campaign");
    CurrentAppVariables = VariablesDatabase::Instance().GetAppDefinitionById("Core");
    // Both records are checked before any database is initialized, so a missing one stops the
    // start-up here and not at a later use.
    if (!CurrentVariables)
        throw DataError("ConfigData/Variables.json: there is no record \"Campaign\"");
    if (!CurrentAppVariables)
        throw DataError("ConfigData/AppVariables.json: there is no record \"Core\"");

    StructureDatabase::Instance().Initialize();
    LogWithSW("StructureDatabase initialized");
    TutorialDatabase::Instance().Initialize();
    LogWithSW("TutorialDatabase initialized");
    ShopDatabase::Instance().Initialize();
    LogWithSW("ShopDatabase initialized");
    MonthlyRewardDatabase::Instance().Initialize();
    LogWithSW("MonthlyRewardDatabase initialized");
    ResourceDatabase::Instance().Initialize();
    LogWithSW("ResourceDatabase initialized");
}

void Client::LoadConfigAsset(const std::string& assetPath, Kivo::DataProcessDelegate processingDelegate) {
    // Callers pass the path without its extension: "ConfigData/Variables" becomes
    // "ConfigData/Variables.json", and errors show that full name.
    const std::string path = assetPath + ".json";
    // The callback owns copies of the path and the reader, since it may run after this function
    // has returned.
    ModelHost::Current().LoadContentFile(
        path, [path, process = std::move(processingDelegate)](std::optional<std::string> bytes) {
            // No value means that there is no file. An empty file still goes to the reader.
            if (!bytes)
                throw DataError(path + ": the file is missing");
            try {
                process(Text::DecodeAscii(std::move(*bytes)));
            } catch (const DataError& error) {
                // Readers need not know their file's name, as it is put in front of their message
                // here. Only DataError is caught; other exceptions pass through unchanged.
                throw DataError(path + ": " + error.what());
            }
        });
}

void Client::LoadConfigAssets(const std::vector<Kivo::LoadDataPayload>& loadDataPayloadList) {
    // Files are requested in the order of the list, and each has its own callback, so an error
    // names just the file it came from.
    for (const Kivo::LoadDataPayload& payload : loadDataPayloadList)
        LoadConfigAsset(payload.DataPath, payload.ProcessDelegate);
}

} // namespace Model
