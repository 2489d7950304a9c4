/*
 * Loads the terrain records and keeps them under two keys, their id and their terrain type.
 * QueueAsyncLoad passes the text on to processData, which fills both tables, so the lookups find
 * records only once that has run. Single lookups read one table or the other, while FillColorArray
 * walks the records.
 */
#include "model/world/TerrainDatabase.h"

#include "core/state/Client.h"
#include "core/util/EnumUtil.h"

namespace Model {

void TerrainDatabase::QueueAsyncLoad() {
    Client::LoadConfigAsset("ConfigData/Terrain", [this](const std::string& text) { processData(text); });
}

void TerrainDatabase::processData(const std::string& databaseText) {
    // A reload has to start from an empty map, or a type known from the last load would be
    // reported as a second record.
    definitionsByTerrainType.clear();
    definitionsById.Load(databaseText, &TerrainDefinition::Id);
    for (const Def<TerrainDefinition>& terrain : definitionsById.All())
        if (!definitionsByTerrainType.emplace(terrain->TerrainType, terrain).second)
            throw DataError(fmt::format("\"{}\" is a second record for the terrain type {}", terrain->Id,
                EnumUtil<TerrainTypes>::Name(terrain->TerrainType)));
}

Def<TerrainDefinition> TerrainDatabase::GetDefinitionById(std::string_view id) const {
    return definitionsById.Get(id, "TerrainDatabase - GetDefinitionById - Definition Id");
}

Def<TerrainDefinition> TerrainDatabase::GetDefinitionByTerrainType(TerrainTypes type) const {
    if (const auto found = definitionsByTerrainType.find(type); found != definitionsByTerrainType.end())
        return found->second;
    WarnDefinitionMissing(
        "TerrainDatabase - GetDefinitionByTerrainType - TerrainType", EnumUtil<TerrainTypes>::Name(type));
    return nullptr;
}

int TerrainDatabase::GetTerrainTextureId(TerrainTypes type) const {
    // Searches the map itself, since GetDefinitionByTerrainType would log a warning on a miss.
    const auto found = definitionsByTerrainType.find(type);
    return found == definitionsByTerrainType.end() ? 0 : found->second->TextureId;
}

void TerrainDatabase::FillColorArray(std::span<TerrainColor> colors) const {
    for (const Def<TerrainDefinition>& terrain : definitionsById.All()) {
        // A negative number turns into a huge index here, so the one comparison below covers both
        // ends.
        const auto index = static_cast<size_t>(terrain->TerrainType);
        if (index >= colors.size())
            return;
        colors[index] = terrain->MapColor;
    }
}

} // namespace Model
