/*
 * Holds the island definitions and a cache of map files, each filled by its own route: the
 * definitions arrive through a config callback, the maps are read on first request.
 */
#include "model/world/IslandMapDatabase.h"

#include "core/data/FileManifest.h"
#include "core/state/Client.h"

namespace Model {

void IslandMapDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/IslandMaps", [this](const std::string& text) { processData(text); });
}

void IslandMapDatabase::processData(const std::string& databaseText) {
    // New definitions drop the cached maps, so the next request reads them afresh. Callers that
    // still hold a map keep it alive through their shared_ptr.
    mapFiles.clear();
    islandMapDefinitionsById.Load(databaseText, &IslandMapDefinition::Id);
}

Def<IslandMapDefinition> IslandMapDatabase::GetIslandMapDefinitionById(int id) const {
    return islandMapDefinitionsById.Get(id, "IslandMapDatabase - GetIslandMapDefinitionById - Definition Id");
}

Def<IslandMapDefinition> IslandMapDatabase::GetIslandMapDefinitionByIslandNumber(int islandNumber) const {
    const int totalIslands = GetIslandMapDefinitionCount();
    if (totalIslands == 0 || islandNumber < 1)
        return nullptr;
    // Needs ids that run from 1 without gaps. With 5 definitions, island 5 gets id 5 and island 6
    // gets (6 - 1) % 5 + 1 = 1.
    return GetIslandMapDefinitionById((islandNumber - 1) % totalIslands + 1);
}

std::shared_ptr<const MapFile> IslandMapDatabase::GetMapFile(int mapFileId) {
    const std::string name = MapFile::NameOf(mapFileId);
    if (const auto cached = mapFiles.find(name); cached != mapFiles.end())
        return cached->second;

    // A missing file isn't cached, so a later call looks for it again.
    auto file = MapFile::Read(FileManifest::LocalFilePath, name);
    if (file)
        mapFiles.emplace(name, file);
    return file;
}

} // namespace Model
