/*
 * Reads a shape's arguments from a Stroke, builds its faces and hands them to PaintSolid; the one
 * exception, beam, strokes a line with cairo directly. Solids are made of rings of corners, which
 * skin joins level by level; crag joins its own because its facets are triangles. Arguments come
 * off the Stroke in the order in which they are read, so moving a read changes what a recipe
 * means. The order of the faces that skin returns (the sides level by level, then the top, then
 * the bottom) matters too, because callers pick faces out by index.
 */
#include "content/Dice.h"
#include "content/art/Solid.h"
#include "content/art/Stroke.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {
namespace {

using Ring = std::vector<glm::dvec3>;

// This is a multiple of four, so the two-facet bands of a roll close without a break. It also
// tells turn that a surface is curved.
constexpr int RoundSides = 28;
// How far a gable roof reaches beyond its walls on all four sides.
constexpr double Eaves = 2.5;
// Measured straight down along z, not at right angles to the pitch.
constexpr double RoofThickness = 1.6;

// Rings run anticlockwise as seen from above.
Ring rectangle(double width, double depth, double z) {
    const double x = width / 2, y = depth / 2;
    return {{-x, y, z}, {x, y, z}, {x, -y, z}, {-x, -y, z}};
}

// The negative angle gives the same direction as in rectangle. The half step puts flat sides, not
// corners, across the axes: four sides have corners at -45, -135, -225 and -315 degrees.
Ring circle(int sides, double radius, double z) {
    Ring ring;
    for (int side = 0; side < sides; ++side) {
        const double angle = -2 * std::numbers::pi * (side + 0.5) / sides;
        ring.emplace_back(radius * std::cos(angle), radius * std::sin(angle), z);
    }
    return ring;
}

// Joins rings, from the lowest to the highest, into a closed solid.
std::vector<Face> skin(const std::vector<Ring>& rings, const Material& material, bool curved = false) {
    // The rings need equally many corners, since corner i of one is joined to corner i of the
    // next.
    std::vector<Face> faces;
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring &low = rings[level], &high = rings[level + 1];
        // The distance walked along the lower ring, which starts again at each level. On a curved
        // surface it becomes the facet's grain offset, so the grain runs on across the joints.
        double around = 0;
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t j = (i + 1) % low.size();
            faces.push_back({{low[i], low[j], high[j], high[i]}, material, curved, curved ? around : 0});
            around += glm::distance(low[i], low[j]);
        }
    }
    // Planks and boards show on the top as well; with another grain the top has only the tone.
    const bool grainOnTop = material.Grain == Grain::Planks || material.Grain == Grain::Boards;
    faces.push_back({rings.back(), grainOnTop ? material : Material{material.Tone}});
    // The lowest ring is reversed so that it runs anticlockwise when seen from below, its outer
    // side.
    faces.push_back({Ring(rings.front().rbegin(), rings.front().rend()), {material.Tone}});
    return faces;
}

// A profile is a list of (radius, height) pairs from the foot upward.
std::vector<Face> turn(const std::vector<glm::dvec2>& profile, const Material& material, int sides) {
    std::vector<Ring> rings;
    // A radius of zero becomes 0.01, so that the corners of a pointed tip stay distinct.
    for (const glm::dvec2& point : profile)
        rings.push_back(circle(sides, std::max(point.x, 0.01), point.y));
    // A prism with exactly RoundSides sides counts as curved too.
    return skin(rings, material, sides == RoundSides);
}

void paint(Stroke& stroke, std::vector<Face> faces) {
    PaintSolid(stroke.Easel, stroke.Placement, std::move(faces));
}

// One pitch of a roof, given as its upper surface.
void paintPitch(Stroke& stroke, const Ring& surface, const Material& material) {
    Ring underside = surface;
    for (glm::dvec3& corner : underside)
        corner.z -= RoofThickness;
    std::vector<Face> faces = skin({underside, surface}, {material.Tone.Lit(0.85)});
    // The sides come first, one for each corner, so this index is the upper surface: 4 for a pitch
    // with four corners. The edges and the underside keep the darker plain tone.
    faces[surface.size()].Material = material;
    paint(stroke, std::move(faces));
}

void box(Stroke& stroke) {
    const Material material = stroke.Material();
    const glm::dvec2 size = stroke.Point();
    paint(stroke, skin({rectangle(size.x, size.y, 0), rectangle(size.x, size.y, stroke.Number())}, material));
}

// The height is read between the sizes of the foot and the top.
void taper(Stroke& stroke) {
    const Material material = stroke.Material();
    const glm::dvec2 foot = stroke.Point();
    const double height = stroke.Number();
    const glm::dvec2 top = stroke.Point();
    paint(stroke, skin({rectangle(foot.x, foot.y, 0), rectangle(top.x, top.y, height)}, material));
}

// A saddle roof with its ridge along x, and the triangles of wall under it.
void gable(Stroke& stroke) {
    const Material roof = stroke.Material(), wall = stroke.Material();
    const glm::dvec2 size = stroke.Point();
    const double height = stroke.Number();
    const double x = size.x / 2 + Eaves, y = size.y / 2 + Eaves;
    // The pitch goes on falling beyond the wall. With a depth of 20 and a height of 10 it falls 1
    // for each unit, so the ridge is at 11.6 and the eaves at 1.6 - 2.5 = -0.9. Above the wall the
    // surface is then at 1.6 and its underside at 0, exactly on the wall.
    const double ridge = height + RoofThickness, eaves = RoofThickness - Eaves * height / (size.y / 2);
    Ring near{{-x, y, eaves}, {x, y, eaves}, {x, 0, ridge}, {-x, 0, ridge}};
    Ring far{{x, -y, eaves}, {-x, -y, eaves}, {-x, 0, ridge}, {x, 0, ridge}};
    // This column is where the placement sends the y axis. If its x and y add up to less than
    // zero, the +y pitch is the one at the back and the two change places.
    const glm::dvec4 across = stroke.Placement.Space[1];
    if (across.x + across.y < 0)
        std::swap(near, far);

    // Painted from back to front, so that the near pitch covers the walls and the far pitch.
    paintPitch(stroke, far, roof);
    // The upper ring has no depth, so sides 1 and 3, which face along x, shrink to triangles.
    // Sides 0 and 2 would lie under the pitches and are left out.
    std::vector<Face> ends = skin({rectangle(size.x, size.y, 0), rectangle(size.x, 0, height)}, wall);
    paint(stroke, {ends[1], ends[3]});
    paintPitch(stroke, near, roof);
}

// A single pitch that falls toward +y.
void awning(Stroke& stroke) {
    const Material material = stroke.Material();
    const glm::dvec2 size = stroke.Point();
    Ring surface = rectangle(size.x, size.y, 0);
    // Corners 2 and 3 are the ones at -y; the edge at +y stays at height zero.
    surface[2].z = surface[3].z = stroke.Number();
    paintPitch(stroke, surface, material);
}

// The profile takes all the remaining arguments, so the material has to come before it.
void lathe(Stroke& stroke) {
    const Material material = stroke.Material();
    paint(stroke, turn(stroke.Points(), material, RoundSides));
}

void prism(Stroke& stroke) {
    const Material material = stroke.Material();
    // A fraction is cut off, so 5.9 gives five sides, and fewer than three become three.
    const int sides = std::max(3, static_cast<int>(stroke.Number()));
    paint(stroke, turn(stroke.Points(), material, sides));
}

// A lathe lying along x, whose facets alternate between two materials in broad bands; the ends take the third.
void roll(Stroke& stroke) {
    const Material first = stroke.Material(), second = stroke.Material(), ends = stroke.Material();
    std::vector<Face> faces = turn(stroke.Points(), first, RoundSides);
    for (size_t i = 0; i < faces.size(); ++i) {
        // Facets 0 and 1 take the first material, 2 and 3 the second, 4 and 5 the first again. A
        // level has 28 facets, seven full pairs of bands, so the bands line up from level to
        // level.
        faces[i].Material = !faces[i].Curved ? ends : i / 2 % 2 == 0 ? first : second;
        // Height becomes x. Shifting all three axes round by one is a rotation, not a mirroring,
        // so the faces still look outward.
        for (glm::dvec3& corner : faces[i].Corners)
            corner = {corner.z, corner.x, corner.y};
    }
    paint(stroke, std::move(faces));
}

// A faceted rock or peak. Its upper facets take the second material: snow, moss, scorching.
void crag(Stroke& stroke) {
    constexpr int Sides = 8, Levels = 4;
    const Material rock = stroke.Material(), cap = stroke.Material();
    const double foot = stroke.Number(), top = stroke.Number(), height = stroke.Number();
    // The last number seeds the dice. Adding, dropping or reordering draws below changes the form
    // of a crag for the same seed.
    Dice dice(static_cast<uint32_t>(stroke.Number()));
    std::vector<Ring> rings;
    for (int level = 0; level < Levels; ++level) {
        // The levels lie at 0, 1/3, 2/3 and 1. A foot of 12 and a top of 3 give radii of 12, 9, 6
        // and 3 before the bulge.
        const double share = static_cast<double>(level) / (Levels - 1);
        Ring& ring = rings.emplace_back(circle(Sides, std::lerp(foot, top, share), height * share));
        for (glm::dvec3& corner : ring) {
            const double bulge = dice.Between(0.82, 1.14);
            // The foot and the top stay level. The middle rings move by at most 0.11 of the
            // height, and as they are a third of it apart, they cannot cross.
            const double lift = level == 0 || level == Levels - 1 ? 0 : dice.Between(-0.11, 0.11) * height;
            corner = {corner.x * bulge, corner.y * bulge, corner.z + lift};
        }
    }
    std::vector<Face> faces{{rings.back(), cap, true}};
    for (size_t level = 0; level + 1 < rings.size(); ++level) {
        const Ring &low = rings[level], &high = rings[level + 1];
        // Only the highest band of facets takes the cap, along with the top face.
        const Material& material = level + 2 == rings.size() ? cap : rock;
        for (size_t i = 0; i < low.size(); ++i) {
            const size_t j = (i + 1) % low.size();
            // Shifted corners need not lie in one plane, so each four-sided patch is split into
            // two triangles, which do.
            faces.push_back({{low[i], low[j], high[j]}, material, true});
            faces.push_back({{low[i], high[j], high[i]}, material, true});
        }
    }
    paint(stroke, std::move(faces));
}

// A pole or rope between two points in space.
void beam(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const double width = stroke.Number() * stroke.Placement.Scale() * stroke.Easel.Frame().PixelsPerUnit;
    cairo_t* pen = stroke.Pen();
    cairo_new_path(pen);
    do {
        // Braces make the three reads run from left to right; a call with parentheses would leave
        // their order open.
        const glm::dvec3 point{stroke.Number(), stroke.Number(), stroke.Number()};
        const glm::dvec2 at = stroke.Easel.ToPixels(stroke.Placement.ToWorld(point));
        // On an empty path cairo_line_to acts as a move, so the first point needs no case of its
        // own.
        cairo_line_to(pen, at.x, at.y);
    } while (stroke.HasMore());
    if (!stroke.Placement.Plain) {
        SetTone(pen, tone.Outline());
        // The outline is a wider stroke under the beam that shows by half a unit on either side.
        // The path is preserved for the second stroke.
        cairo_set_line_width(pen, width + stroke.Easel.Frame().PixelsPerUnit);
        cairo_stroke_preserve(pen);
    }
    SetTone(pen, tone);
    cairo_set_line_width(pen, width);
    cairo_stroke(pen);
}

} // namespace

const ShapeTable& SolidShapes() {
    static const ShapeTable shapes{{"box", box}, {"taper", taper}, {"gable", gable}, {"awning", awning},
        {"lathe", lathe}, {"prism", prism}, {"roll", roll}, {"crag", crag}, {"beam", beam}};
    return shapes;
}

} // namespace Content
