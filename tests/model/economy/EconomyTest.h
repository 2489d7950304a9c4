/*
 * Gives the economy tests a small world on top of ModelTest: a handful of structures and texts
 * written inline, and a map of 40 by 1 grass tiles. The constructor puts the content in place and
 * then builds the map, so a test body starts with definitions to look up and tiles to build on.
 * The helpers turn ids into definitions, put structures on tiles and use items.
 */
#pragma once

#include "model/economy/items/ItemDatabase.h"
#include "model/economy/progression/OstrelProgressionManager.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDatabase.h"
#include "model/world/TerrainEntity.h"
#include "model/world/TerrainManager.h"
#include "support/model/ModelTest.h"

namespace Model {

// The model with a few buildings and texts of its own, on a strip of grass one tile deep.
class EconomyTest : public ModelTest {
protected:
    static constexpr int StripLength = 40;

    EconomyTest() {
        // These go straight into the host's files, ahead of the constructor's one Reload below.
        host.Files["Factories"] = host.Files["Tutorials"] = "[]";
        // With "lumber" in lower case and "Rock" capitalized, a plain character comparison would
        // put Rock first, so a list sorted by name shows whether case counts.
        host.Files["Localization-EN"] = R"([
            {"Id": "Resource Wood Name", "Text": "lumber"}, {"Id": "Resource Stone Name", "Text": "Rock"},
            {"Id": "Structure House Name", "Text": "House"}, {"Id": "Structure Granary Name", "Text": "Granary"},
            {"Id": "Structure Sawmill Name", "Text": "Sawmill"},
            {"Id": "Upgrade Scouting1 Name", "Text": "Scouts"}, {"Id": "Upgrade Scouting1 Desc", "Text": "See more"},
            {"Id": "Format Upgrade Name With Level", "Text": "{0} {1}"},
            {"Id": "Format Upgrade Desc With First Level", "Text": "Build a {0}"},
            {"Id": "Format Upgrade Desc With Level", "Text": "Raise a {0} to {1}"},
            {"Id": "Format Time Hour", "Text": "{0} hour"}, {"Id": "Format Time Minutes", "Text": "{0} minutes"},
            {"Id": "Consumable Haste Desc", "Text": "+{0}% for {1}"}, {"Id": "Consumable Gloves Desc", "Text": "x{0} for {1}"},
            {"Id": "Consumable Compass Desc", "Text": "Finds {0}"}, {"Id": "Consumable Chest Desc", "Text": "Open {0}"},
            {"Id": "Format Requires Ostrel Level X", "Text": "Needs level {0}"},
            {"Id": "OstrelUpgrade BonusKnowledge Desc", "Text": "+{0}%"},
            {"Id": "OstrelUpgrade MaxCitizens Desc", "Text": "+{0} each"},
            {"Id": "Relic Collection01-2 Name", "Text": "Conch"}])";
        // A structure's id is its BuildingId followed by its Level, so tests ask for "Library1" or
        // "Airship1".
        Reload("Structures", R"([
            {"BuildingId": "House", "Level": 1, "Rank": 1, "Buildable": true, "RequiredUpgrade": "Basics1",
             "Terrain": "Grass", "BuiltAnywhere": true, "BuildRes1": "Wood", "BuildCost1": 10},
            {"BuildingId": "Granary", "Level": 1, "Rank": 1, "Buildable": true, "RequiredUpgrade": "Basics1",
             "IncreaseMaxRes": "Food", "IncreaseMaxAmount": "1000", "BuildRes1": "Stone", "BuildCost1": 10},
            {"BuildingId": "Sawmill", "Level": 1, "Buildable": true, "RequiredUpgrade": "Scouting1"},
            {"BuildingId": "Library", "Level": 1, "RequiredUpgrade": "Basics1", "Knowledge": 4},
            {"BuildingId": "Airship", "Level": 1}, {"BuildingId": "Ruins", "Level": 1},
            {"BuildingId": "Enemy", "Level": 1}])");

        terrain.SetMapSize(StripLength, 1);
        for (int x = 0; x < StripLength; ++x)
            terrain.CreateTerrainEntity(TerrainTypes::Grass, x, 0, 1);
    }

    static Def<ResourceDefinition> Resource(std::string_view id) {
        return ResourceDatabase::Instance().GetDefinitionById(id);
    }
    static Def<ConsumableDefinition> Item(std::string_view id) {
        return ItemDatabase::Instance().GetDefinitionById(id);
    }

    // x runs from 0 to StripLength - 1; row 0 is the whole map.
    TerrainEntity& Tile(int x) { return terrain.GetTerrainEntityAt(x, 0); }

    // The tile gets its owner before the structure is attached. Price and required upgrade are not
    // looked at here, so a test can place a building without first earning it.
    void Place(const std::string& structureId, int x, int domainId = Domain::Player) {
        Tile(x).DomainId = domainId;
        EntityManager::Instance().AttachStructureToTerrain(
            Tile(x), StructureDatabase::Instance().GetDefinitionById(structureId), domainId);
    }

    // Adds one first, so that a test needs no stock of its own and GetItemInfo has an entry to
    // find.
    void Use(std::string_view itemId) {
        inventory.AddItem(Item(itemId), 1, false);
        inventory.UseItem(inventory.GetItemInfo(itemId));
    }

    // Takes any range whose elements reach an Id through an arrow, definition lists and
    // inventory.Items alike. Order and duplicates are kept, so ElementsAre checks both.
    template <class Definitions>
    static std::vector<std::string> Ids(const Definitions& definitions) {
        std::vector<std::string> ids;
        for (const auto& definition : definitions)
            ids.push_back(definition->Id);
        return ids;
    }

    // Bound before the constructor body runs, which already needs terrain.
    TerrainManager& terrain = TerrainManager::Instance();
    OstrelProgressionManager& progression = OstrelProgressionManager::Instance();
};

} // namespace Model
