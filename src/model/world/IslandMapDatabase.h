#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/world/IslandMapDefinition.h"
#include "model/world/MapFile.h"

#include <map>

namespace Model {

// Every kind of island in the content, and the map files read so far. It needs no game in play.
class IslandMapDatabase : public Singleton<IslandMapDatabase> {
public:
    void QueueAsyncLoad();

    Def<IslandMapDefinition> GetIslandMapDefinitionById(int id) const;
    // The campaign goes round the definitions in the order of their ids.
    Def<IslandMapDefinition> GetIslandMapDefinitionByIslandNumber(int islandNumber) const;
    int GetIslandMapDefinitionCount() const { return static_cast<int>(islandMapDefinitionsById.All().size()); }
    const std::vector<Def<IslandMapDefinition>>& GetAllDefinitions() const { return islandMapDefinitionsById.All(); }

    // Reads from under FileManifest::LocalFilePath, once. Null when there is no such file; a bad one throws DataError.
    std::shared_ptr<const MapFile> GetMapFile(int mapFileId);

private:
    void processData(const std::string& databaseText);

    DefinitionTable<IslandMapDefinition, int> islandMapDefinitionsById;
    std::map<std::string, std::shared_ptr<const MapFile>> mapFiles;
};

} // namespace Model
