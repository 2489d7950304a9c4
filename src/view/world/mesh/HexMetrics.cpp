/*
 * Works out the hexagon geometry the mesh builders share: tile positions and their inverse,
 * terrace steps, edge types, and the fixed points of outlines and sprites. The outline rings and
 * the standing sprite are computed once at startup from the constants in the header, so static
 * initialisers in other files must not read them. The rest are pure functions, apart from
 * LineIntersectionPoint's exception.
 */
#include "view/world/mesh/HexMetrics.h"

#include "core/util/Numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Game {
namespace {

// Clamps t, so the result never passes a or b; std::lerp, used for terrace points, does not.
template <class T>
T lerp(T a, T b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

} // namespace

namespace HexMetrics {
namespace {

glm::vec2 onGround(glm::vec3 point) {
    return {point.x, point.z};
}

// Solves one corner and turns the result round to the others. For radius 9 the inset edge lies at
// x 7.794 and meets the rim at z 5.5, which is 9.54 from the centre and about 5.2 degrees from the
// corner. All corners share that distance and angle by symmetry.
BorderRing makeBorderRing(float radius) {
    const float inset = radius / OuterRadius;
    const glm::vec2 rimPoint = LineIntersectionPoint(
        onGround(Corners[0]), onGround(Corners[1]), onGround(Corners[1]) * inset, onGround(Corners[2]) * inset);
    const float distance = std::hypot(rimPoint.x, rimPoint.y);
    const float angleFromCorner = std::atan2(rimPoint.y, rimPoint.x) - std::atan2(Corners[1].z, Corners[1].x);
    const auto onRim = [&](float angle) { return glm::vec3(std::cos(angle), 0, std::sin(angle)) * distance; };

    BorderRing ring;
    for (size_t corner = 0; corner < Corners.size(); ++corner) {
        const float angle = std::atan2(Corners[corner].z, Corners[corner].x);
        // Angles grow anticlockwise while corners run clockwise, so adding gives the point before
        // the corner and subtracting the one after it. The seventh corner repeats the first, so an
        // edge can read its end at corner d + 1 without wrapping.
        ring[3 * corner] = onRim(angle + angleFromCorner);
        ring[3 * corner + 1] = Corners[corner] * inset;
        ring[3 * corner + 2] = onRim(angle - angleFromCorner);
    }
    return ring;
}

constexpr float SpriteFoot = -5;

Quad makeStandingQuad() {
    constexpr float Length = 2 * DoodadRadius * 1.12f;
    constexpr float Radians = BillboardAngle * std::numbers::pi_v<float> / 180;
    // Keeps the foot just off the ground plane at height 0.
    constexpr float Lift = 0.001f;
    // The length is 13.888, so at 30 degrees the top edge is 6.944 high and, counted from the foot
    // at -5, about 7.03 north of the centre.
    const float height = Length * std::sin(Radians), north = Length * std::cos(Radians) + SpriteFoot;
    return {{{-DoodadRadius, Lift, SpriteFoot}, {-DoodadRadius, height, north}, {DoodadRadius, height, north},
        {DoodadRadius, Lift, SpriteFoot}}};
}

} // namespace

const BorderRing DualOuterBorders = makeBorderRing(OuterRadius - BorderWidthDualOuter);
const BorderRing DualInnerBorders = makeBorderRing(OuterRadius - BorderWidthDualInner);

const Quad DoodadPointsAgainstGround{{{-DoodadRadius, 0, SpriteFoot}, {-DoodadRadius, 0, -SpriteFoot},
    {DoodadRadius, 0, -SpriteFoot}, {DoodadRadius, 0, SpriteFoot}}};
const Quad DoodadPointsFacingCamera = makeStandingQuad();

glm::vec3 ToPosition(int x, int z) {
    // The whole-number z / 2 takes back the slant of the rows and leaves odd ones half a tile to
    // the east. Column 2, row 3 gives 2 + 1.5 - 1 = 2.5, so x is about 43.3 and z is 45.
    const float column = static_cast<float>(x) + static_cast<float>(z) * 0.5f - static_cast<float>(z / 2);
    return {column * (2 * InnerRadius), 0, static_cast<float>(z) * (1.5f * OuterRadius)};
}

// Returns slanted coordinates, not a column and row. The point (43.3, 0, 45) has offset 1.5, so x
// is 1, y is -4 and z is 3; the column is x + z / 2 = 2.
HexCoordinates FromPosition(glm::vec3 position) {
    const float offset = position.z / (3 * OuterRadius);
    const float x = position.x / (2 * InnerRadius) - offset;
    const float y = -position.x / (2 * InnerRadius) - offset;
    const glm::vec3 exact{x, y, -x - y};
    glm::vec3 nearest{std::round(exact.x), std::round(exact.y), std::round(exact.z)};

    // The three must add up to zero; the one that was rounded furthest gives way.
    if (nearest.x + nearest.y + nearest.z != 0) {
        // If y was rounded furthest, or ties, nothing is corrected, because y isn't returned. For
        // (0.45, 0.3, -0.75) the rounded sum is -1 and x is furthest off, so x becomes 1.
        const float dX = std::abs(exact.x - nearest.x), dY = std::abs(exact.y - nearest.y);
        const float dZ = std::abs(exact.z - nearest.z);
        if (dX > dY && dX > dZ)
            nearest.x = -nearest.y - nearest.z;
        else if (dZ > dY)
            nearest.z = -nearest.x - nearest.y;
    }
    return {Numeric::Truncate<int16_t>(nearest.x), Numeric::Truncate<int16_t>(nearest.z)};
}

glm::vec3 TerraceLerp(glm::vec3 a, glm::vec3 b, int step) {
    const float horizontal = static_cast<float>(step) * HorizontalTerraceStepSize;
    // Whole-number division raises the height on odd steps only, which makes the flat treads. With
    // two terraces per slope, steps 1 to 5 would give 1/3, 1/3, 2/3, 2/3 and 1.
    const float vertical = static_cast<float>((step + 1) / 2) * VerticalTerraceStepSize;
    return {std::lerp(a.x, b.x, horizontal), std::lerp(a.y, b.y, vertical), std::lerp(a.z, b.z, horizontal)};
}

float TerraceLerp(float a, float b, int step) {
    return lerp(a, b, static_cast<float>(step) * HorizontalTerraceStepSize);
}

HexEdgeType GetEdgeType(int elevation1, int elevation2) {
    // Water at elevation 1 beside land at 2 is a Slope; a difference of two or more is a Cliff.
    const int difference = std::abs(elevation1 - elevation2);
    return difference == 0 ? HexEdgeType::Flat : difference == 1 ? HexEdgeType::Slope : HexEdgeType::Cliff;
}

glm::vec2 LineIntersectionPoint(glm::vec2 p1, glm::vec2 p2, glm::vec2 q1, glm::vec2 q2) {
    // Each line is written as a * x + b * y = c and the pair solved by determinants. Lines through
    // (0,0), (2,2) and (0,2), (2,0) have determinant -8 and meet at (1,1).
    const float a1 = p2.y - p1.y, b1 = p1.x - p2.x, c1 = a1 * p1.x + b1 * p1.y;
    const float a2 = q2.y - q1.y, b2 = q1.x - q2.x, c2 = a2 * q1.x + b2 * q1.y;
    const float determinant = a1 * b2 - a2 * b1;
    // Only an exact zero throws; lines that are almost parallel give a point very far away.
    if (determinant == 0)
        throw std::invalid_argument("Lines are parallel");
    return {(b2 * c1 - b1 * c2) / determinant, (a1 * c2 - a2 * c1) / determinant};
}

} // namespace HexMetrics

// outerStep moves V2 and V4 alone, to 0.25 and 0.75 by default. V3 stays the middle, which the
// land and water meshes split their edges on.
EdgeVertices::EdgeVertices(glm::vec3 corner1, glm::vec3 corner2, float outerStep)
    : V1(corner1),
      V2(lerp(corner1, corner2, outerStep)),
      V3(lerp(corner1, corner2, 0.5f)),
      V4(lerp(corner1, corner2, 1 - outerStep)),
      V5(corner2) {}

EdgeVertices EdgeVertices::TerraceLerp(const EdgeVertices& a, const EdgeVertices& b, int step) {
    // The copy is only a start, as there is no default constructor; all five points are
    // overwritten.
    EdgeVertices result = a;
    for (const auto point :
        {&EdgeVertices::V1, &EdgeVertices::V2, &EdgeVertices::V3, &EdgeVertices::V4, &EdgeVertices::V5})
        result.*point = HexMetrics::TerraceLerp(a.*point, b.*point, step);
    return result;
}

} // namespace Game
