#include "view/world/mesh/HexCellMeshData.h"

#include "core/assets/AtlasDatabase.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/StructureDefinition.h"
#include "model/world/StructureEntity.h"
#include "view/world/TerrainCell.h"
#include "view/world/mesh/HexMesh.h"

namespace Game {
namespace {

constexpr Color Dimmed{0.3f, 0.3f, 0.3f};
constexpr float FlatSpriteLift = 0.01f;

std::string doodadPath(const std::string& name) {
    return "Art/TerrainDoodads/" + name + ".png";
}

// Empty where nothing grows, or where a building has taken its place.
std::string doodadName(const TerrainCell& cell) {
    const bool isBuiltOn = cell.TerrainEntity->InUse();
    const bool showsTrees = !isBuiltOn || cell.IsSelected();
    const std::string variant = std::to_string(cell.DoodadVariant);
    switch (cell.TerrainEntity->TerrainType) {
    case TerrainTypes::Forest: return showsTrees ? "Tree" + variant : "";
    case TerrainTypes::Mountain: return "Mountain" + variant;
    case TerrainTypes::FertileGrass: return isBuiltOn ? "" : "Bush" + variant;
    case TerrainTypes::OreMountain: return "Ore Mountain";
    case TerrainTypes::DeadForest: return showsTrees ? "TreeB2_dead" : "";
    case TerrainTypes::Volcano: return "volcano";
    default: return "";
    }
}

} // namespace

void HexCellMeshData::TriangulateForeground(HexMesh& hexMesh, int hexMeshVerticesOffset) {
    begin(hexMeshVerticesOffset);
    addDoodad();
    if (terrainCell.TerrainEntity->InUse())
        addStructure();
    hexMesh.AddMeshData(scratch);
}

bool HexCellMeshData::isDimmed() const {
    return isMarkedInvalid || terrainCell.TerrainEntity->VisibleState == VisibleStates::Discovered;
}

void HexCellMeshData::addDoodad() const {
    if (const std::string name = doodadName(terrainCell); !name.empty())
        addSpriteRect(doodadPath(name), isDimmed() ? Dimmed : Color::White);
}

void HexCellMeshData::addStructure() const {
    const StructureEntity& structure = *terrainCell.TerrainEntity->Structure;
    const Color color = isDimmed() ? Dimmed : Color::White.WithAlpha(terrainCell.IsSelected() ? 0.5f : 1);
    if (const Def<EnemyDefinition>& enemy = structure.EnemyDefinition) {
        const bool isWading = enemy->IsZombie() && terrainCell.IsUnderwater();
        addSpriteRect(isWading ? "Art/Structures/zombieinwater.png" : enemy->Icon, color);
    } else {
        addBuilding(*structure.Definition, color);
    }
}

void HexCellMeshData::addBuilding(const StructureDefinition& definition, Color color) const {
    const int level = definition.Level;
    // Props are listed from the back of the tile to the front.
    const auto prop = [&](const std::string& name, float east, float north, float scale) {
        addSpriteRect(doodadPath(name), color, {east, north}, scale);
    };

    if (definition.BuildingId == "WheatFarm") {
        const std::string tuft = "haytuft" + std::to_string(level);
        addFlatSpriteRect(definition.Icon, color);
        prop("haystackwithpitchfork2", -2.8f, 6.2f, 0.45f);
        prop(tuft, -0.7f, 6, 0.6f);
        if (level > 2)
            prop("hay bale2", 5, 3, 0.25f);
        prop(tuft, 0.7f, 3, 0.7f);
        prop(tuft, -0.5f, 0, 0.7f);
        if (level > 1)
            prop("hay bale2", 1.5f, -3.5f, 0.25f);
    } else if (definition.BuildingId == "Farm") {
        const std::string corn = "corn" + std::to_string(level), bushel = "bushel of " + corn;
        addFlatSpriteRect(definition.Icon, color);
        if (level > 1)
            prop(bushel, -4.4f, 6.2f, 0.3f);
        prop(corn, -0.7f, 6, 0.7f);
        if (level > 2)
            prop(bushel, 5, 3, 0.3f);
        prop(corn, 0.7f, 3, 0.7f);
        prop(corn, -0.5f, 0, 0.7f);
        prop(bushel, 2, -3.2f, 0.3f);
    } else if (definition.BuildingId == "Docks") {
        addFlatSpriteRect("Art/Structures/docks base tile.png", color);
        prop("dock supplies", 0.7f, 5, 0.3f);
        prop("boat1", 3.1f, 3, 0.7f);
        prop("dock supplies", -3, -2, 0.3f);
    } else {
        if (definition.BuildingId == "ClayPit")
            addFlatSpriteRect("Art/Structures/claypitground.png", color);
        addSpriteRect(definition.Icon, color);
    }
}

void HexCellMeshData::addSpriteRect(std::string_view path, Color color, glm::vec2 displacement, float scale) const {
    const glm::vec3 origin = terrainCell.Position + glm::vec3(displacement.x, 0, displacement.y);
    addSpriteQuad(path, color, origin, HexMetrics::DoodadPointsFacingCamera, scale);
}

void HexCellMeshData::addFlatSpriteRect(std::string_view path, Color color) const {
    const glm::vec3 origin = terrainCell.Position + glm::vec3(0, FlatSpriteLift, 0);
    addSpriteQuad(path, color, origin, HexMetrics::DoodadPointsAgainstGround, 1);
}

void HexCellMeshData::addSpriteQuad(
    std::string_view path, Color color, glm::vec3 origin, const HexMetrics::Quad& quad, float scale) {
    const auto point = [&](int corner) { return origin + quad[corner] * scale; };
    addTriangleUnperturbed(point(0), point(1), point(2));
    addTriangleUnperturbed(point(0), point(2), point(3));
    const auto& artUVCoords = AtlasDatabase::Instance->GetUVCoords(path);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        scratch.UV.push_back(artUVCoords[corner]);
        scratch.Colors.push_back(color);
    }
}

} // namespace Game
