#pragma once

#include "core/data/DefinitionTable.h"
#include "core/util/Singleton.h"
#include "model/world/TerrainDefinition.h"

#include <map>
#include <span>

namespace Model {

// The definition of every kind of terrain.
class TerrainDatabase : public Singleton<TerrainDatabase> {
public:
    void QueueAsyncLoad();

    Def<TerrainDefinition> GetDefinitionById(std::string_view id) const;
    Def<TerrainDefinition> GetDefinitionByTerrainType(TerrainTypes type) const;
    const std::vector<Def<TerrainDefinition>>& GetAllDefinitions() const { return definitionsById.All(); }
    // 0 for a type without a definition.
    int GetTerrainTextureId(TerrainTypes type) const;
    // Writes each definition's map colour at the number of its type, and leaves the other entries alone.
    void FillColorArray(std::span<TerrainColor> colors) const;

private:
    void processData(const std::string& databaseText);

    DefinitionTable<TerrainDefinition> definitionsById;
    std::map<TerrainTypes, Def<TerrainDefinition>> definitionsByTerrainType;
};

} // namespace Model
