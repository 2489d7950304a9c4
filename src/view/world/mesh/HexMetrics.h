#pragma once

#include "core/services/GameNamespace.h"
#include "model/world/HexCoordinates.h"
#include "view/world/mesh/NoiseTexture.h"

#include <glm/vec3.hpp>

#include <array>

namespace Game {

enum class HexEdgeType { Flat, Slope, Cliff };

// The geometry of a tile: a hexagon with a corner to the north. x runs east, y up and z north.
namespace HexMetrics {

inline constexpr float OuterRadius = 10;
inline constexpr float InnerRadiusFactor = 0.8660254f;
inline constexpr float InnerRadius = OuterRadius * InnerRadiusFactor;

// A cell's own flat ground and its open water are inset; bridges to its neighbours fill the rest.
inline constexpr float SolidFactor = 0.8f;
inline constexpr float BlendFactor = 1 - SolidFactor;
inline constexpr float WaterFactor = 0.6f;
inline constexpr float WaterBlendFactor = 1 - WaterFactor;

inline constexpr int WaterElevation = 1;
inline constexpr int LandElevation = 2;
inline constexpr float ElevationStep = 1;
// From the water's surface down to the sea floor.
inline constexpr float WaterElevationOffset = -0.7f;

inline constexpr float CellPerturbStrength = 4;
inline constexpr float ElevationPerturbStrength = 0;
inline constexpr float NoiseScale = 0.003f;
inline constexpr float TextureScale = 10;

inline constexpr int TerracesPerSlope = 0;
inline constexpr int TerraceSteps = TerracesPerSlope * 2 + 1;
inline constexpr float HorizontalTerraceStepSize = 1.0f / TerraceSteps;
inline constexpr float VerticalTerraceStepSize = 1.0f / (TerracesPerSlope + 1);

inline constexpr float BorderWidthDualOuter = 1;
inline constexpr float BorderWidthDualInner = 2;

// Half the width of a sprite, and how many degrees a standing one rises from the ground.
inline constexpr float DoodadRadius = 6.2f;
inline constexpr float BillboardAngle = 30;

// Clockwise from the north, with the first repeated: edge d runs from corner d to corner d + 1.
inline constexpr std::array<glm::vec3, 7> Corners{
    {{0, 0, OuterRadius}, {InnerRadius, 0, OuterRadius / 2}, {InnerRadius, 0, -OuterRadius / 2}, {0, 0, -OuterRadius},
        {-InnerRadius, 0, -OuterRadius / 2}, {-InnerRadius, 0, OuterRadius / 2}, {0, 0, OuterRadius}}};

// An inset hexagon for outlines. Each corner has three points: where the inset edge after it, carried on backward,
// meets the tile's rim; the inset corner; and where the inset edge before it, carried on, meets the rim.
using BorderRing = std::array<glm::vec3, 3 * Corners.size()>;
extern const BorderRing DualOuterBorders;
extern const BorderRing DualInnerBorders;

// A sprite's corners, clockwise from the lower left.
using Quad = std::array<glm::vec3, 4>;
extern const Quad DoodadPointsAgainstGround;
extern const Quad DoodadPointsFacingCamera;

// Set by the terrain view before any vertex is perturbed.
inline const NoiseTexture* NoiseSource = nullptr;

// The centre of the tile in a column and row, at height 0.
glm::vec3 ToPosition(int x, int z);
// The tile under a world point, which may lie outside the map.
HexCoordinates FromPosition(glm::vec3 position);

inline glm::vec3 GetFirstCorner(HexDirection direction) {
    return Corners[static_cast<size_t>(direction)];
}

inline glm::vec3 GetSecondCorner(HexDirection direction) {
    return Corners[static_cast<size_t>(direction) + 1];
}

inline glm::vec3 GetFirstSolidCorner(HexDirection direction) {
    return GetFirstCorner(direction) * SolidFactor;
}

inline glm::vec3 GetSecondSolidCorner(HexDirection direction) {
    return GetSecondCorner(direction) * SolidFactor;
}

inline glm::vec3 GetFirstWaterCorner(HexDirection direction) {
    return GetFirstCorner(direction) * WaterFactor;
}

inline glm::vec3 GetSecondWaterCorner(HexDirection direction) {
    return GetSecondCorner(direction) * WaterFactor;
}

inline glm::vec3 GetBridge(HexDirection direction) {
    return (GetFirstCorner(direction) + GetSecondCorner(direction)) * BlendFactor;
}

inline glm::vec3 GetWaterBridge(HexDirection direction) {
    return (GetFirstCorner(direction) + GetSecondCorner(direction)) * WaterBlendFactor;
}

inline glm::vec4 SampleNoise(glm::vec3 position) {
    return NoiseSource->SampleBilinear({position.x * NoiseScale, position.z * NoiseScale});
}

// Nudges a point sideways by where it is, so a vertex that two cells share moves alike in both.
inline glm::vec3 Perturb(glm::vec3 position) {
    const glm::vec4 sample = SampleNoise(position);
    return {position.x + (sample.r * 2 - 1) * CellPerturbStrength, position.y,
        position.z + (sample.b * 2 - 1) * CellPerturbStrength};
}

glm::vec3 TerraceLerp(glm::vec3 a, glm::vec3 b, int step);
float TerraceLerp(float a, float b, int step);
HexEdgeType GetEdgeType(int elevation1, int elevation2);

// Where the line through p1 and p2 meets the one through q1 and q2. Parallel lines throw std::invalid_argument.
glm::vec2 LineIntersectionPoint(glm::vec2 p1, glm::vec2 p2, glm::vec2 q1, glm::vec2 q2);

} // namespace HexMetrics

// Five points along one edge of a cell.
struct EdgeVertices {
    glm::vec3 V1, V2, V3, V4, V5;

    EdgeVertices(glm::vec3 corner1, glm::vec3 corner2, float outerStep = 0.25f);

    static EdgeVertices TerraceLerp(const EdgeVertices& a, const EdgeVertices& b, int step);
};

} // namespace Game
