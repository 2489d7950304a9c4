#pragma once

#include "engine/render/Mesh.h"
#include "view/world/mesh/HexMetrics.h"

#include <string_view>

namespace Model {
struct StructureDefinition;
}

namespace Game {

class HexMesh;
class TerrainCell;

// Turns one cell into its share of its sector's five meshes. Each pass builds into scratch lists and hands them to the
// sector; the offset is the number of vertices that the sector already has.
class HexCellMeshData {
public:
    explicit HexCellMeshData(const TerrainCell& cell) : terrainCell(cell) {}

    // The ground, with the bridges and corners toward the eastern neighbours.
    void Triangulate(HexMesh& hexMesh, int hexMeshVerticesOffset);
    void TriangulateWater(HexMesh& hexMesh, int hexMeshVerticesOffset);
    // The band between open water and land, along which v runs from 0 to 1.
    void TriangulateWaterShore(HexMesh& hexMesh, int hexMeshVerticesOffset);
    // Fog and outlines.
    void TriangulateDarkenedArea(HexMesh& hexMesh, int hexMeshVerticesOffset);
    // Sprites, tinted by what the darken pass found.
    void TriangulateForeground(HexMesh& hexMesh, int hexMeshVerticesOffset);

private:
    struct Corner {
        glm::vec3 Point;
        const TerrainCell& Cell;
    };

    using BorderRequirement = bool (*)(const TerrainCell& own, const TerrainCell& neighbor);

    static void begin(int hexMeshVerticesOffset);
    static void addTriangle(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    static void addTriangleUnperturbed(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
    static void addQuad(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 p4);
    void updateInvalidMark();
    const TerrainCell* neighborBesideFog(HexDirection direction) const;
    const TerrainCell* seenNeighborOfFog(HexDirection direction) const;

    void triangulateConnection(HexDirection direction, const EdgeVertices& edge) const;
    static void triangulateEdgeFan(glm::vec3 center, const EdgeVertices& edge, float code);
    static void triangulateEdgeStrip(const EdgeVertices& near, float nearCode, const EdgeVertices& far, float farCode);
    static void triangulateCorner(const Corner& bottom, const Corner& left, const Corner& right);
    static void triangulateCornerTerraces(const Corner& begin, const Corner& left, const Corner& right);
    static void addCornerTriangle(const Corner& first, const Corner& second, const Corner& third, float otherWeight);

    glm::vec3 waterSurface() const;
    void triangulateOpenWater(HexDirection direction, bool hasNeighbor) const;
    void triangulateShoreBand(HexDirection direction, const TerrainCell& land) const;

    void triangulateUndiscovered(Color color, glm::vec3 displacement = {}) const;
    void darkenBeyondTheMap() const;
    void triangulateBorder() const;
    void buildBorderOutline(glm::vec3 borderCenter, Color outlineColor, BorderRequirement belongsToGroup) const;
    static void addOverlayTriangle(const std::array<glm::vec3, 3>& points, const std::array<Color, 3>& colors);

    bool isDimmed() const;
    void addDoodad() const;
    void addStructure() const;
    void addBuilding(const StructureDefinition& definition, Color color) const;
    void addSpriteRect(std::string_view path, Color color, glm::vec2 displacement = {}, float scale = 1) const;
    void addFlatSpriteRect(std::string_view path, Color color) const;
    static void addSpriteQuad(
        std::string_view path, Color color, glm::vec3 origin, const HexMetrics::Quad& quad, float scale);

    // One pass of one cell runs at a time, so all builders share these.
    static inline MeshData scratch;
    static inline int verticesOffset = 0;

    const TerrainCell& terrainCell;
    // The structure that the player is placing cannot stand here.
    bool isMarkedInvalid = false;
};

} // namespace Game
