/*
 * Paints a solid from its flat faces, without a depth buffer. The corners are first moved into the
 * world, where every face may cast a shadow; then faces turned away are dropped and the rest
 * sorted from far to near. Outlines are drawn before all faces, and each face is filled, grained
 * and edged in turn. Grain is drawn in the face's own plane through a cairo matrix and clipped to
 * the face, so the patterns may run past its edges.
 */
#include "content/art/Solid.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

// Not of unit length, so products with a normal reach about 1.73.
const glm::dvec3 TowardViewer(1, 1, 1);
const glm::dvec3 TowardSun = glm::normalize(glm::dvec3(-0.28, 0.62, 0.73));
// How far a shadow reaches along the ground for each unit of height.
const glm::dvec2 ShadowReach(0.21, -0.09);
constexpr Tone BeamTone{0.42, 0.27, 0.16};

glm::dvec3 normalOf(const Face& face) {
    // Adding up all corner pairs gives a usable normal even where two corners coincide. The order
    // of corners decides the side: (0,0), (0,1), (1,1), (1,0) on the ground face upward. A face
    // without area is turned from the viewer, so that PaintSolid drops it.
    glm::dvec3 sum(0);
    for (size_t i = 0; i < face.Corners.size(); ++i)
        sum += glm::cross(face.Corners[(i + 1) % face.Corners.size()], face.Corners[i]);
    return glm::length(sum) > 1e-6 ? glm::normalize(sum) : -TowardViewer;
}

// The average over the corners; a larger value is closer to the viewer and is painted later.
double nearness(const Face& face) {
    double sum = 0;
    for (const glm::dvec3& corner : face.Corners)
        sum += glm::dot(corner, TowardViewer);
    return sum / static_cast<double>(face.Corners.size());
}

// Leaves the path in place for the caller to fill, stroke or clip. On an empty path cairo treats
// the first line as a move.
void trace(cairo_t* pen, const Easel& easel, const std::vector<glm::dvec3>& corners) {
    cairo_new_path(pen);
    for (const glm::dvec3& corner : corners) {
        const glm::dvec2 at = easel.ToPixels(corner);
        cairo_line_to(pen, at.x, at.y);
    }
    cairo_close_path(pen);
}

void castShadow(Easel& easel, std::vector<glm::dvec3> corners) {
    for (glm::dvec3& corner : corners)
        corner = glm::dvec3(glm::dvec2(corner) + ShadowReach * corner.z, 0);
    cairo_t* pen = easel.ShadowPen();
    trace(pen, easel, corners);
    // Half the stroke lies outside the path, so the shadow grows by 1.75 units all round.
    cairo_set_line_width(pen, 3.5 * easel.Frame().PixelsPerUnit);
    cairo_stroke_preserve(pen);
    cairo_fill(pen);
}

// The area of a face in its own plane: x along its foot, y up its slope.
struct Extent {
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
};

void segment(cairo_t* pen, double x1, double y1, double x2, double y2) {
    cairo_move_to(pen, x1, y1);
    cairo_line_to(pen, x2, y2);
}

// A repeatable value from 0 to 1 for a brick or a tile.
double speckle(int column, int row) {
    // Unsigned arithmetic wraps without harm, also for negative columns. The top eight bits of the
    // product become a value in steps of 1/255.
    const uint32_t mixed = static_cast<uint32_t>(column) * 73856093U ^ static_cast<uint32_t>(row) * 19349663U;
    return (mixed * 2654435761U >> 24) / 255.0;
}

// Rows of blocks, each row shifted by half a block and each block a slightly different shade.
void paintCourses(cairo_t* pen, const Extent& area, const Tone& tone, glm::dvec2 block, double jointLight) {
    for (int row = 0; area.Bottom + row * block.y < area.Top; ++row) {
        const double shift = row % 2 * block.x / 2;
        // Rounding down starts at or before the left edge, even when it is negative or the row is
        // shifted. Blocks that stick out are cut off by the clip in paintGrain.
        for (int column = static_cast<int>(std::floor((area.Left - shift) / block.x));
             column * block.x + shift < area.Right; ++column) {
            cairo_rectangle(pen, column * block.x + shift, area.Bottom + row * block.y, block.x, block.y);
            SetTone(pen, tone.Lit(0.94 + 0.14 * speckle(column, row)));
            cairo_fill_preserve(pen);
            SetTone(pen, tone.Lit(jointLight));
            cairo_stroke(pen);
        }
    }
}

void paintThatch(cairo_t* pen, const Extent& area, const Tone& tone) {
    constexpr double RowHeight = 5.5, StrawWidth = 1.4;
    for (int row = 0; area.Bottom + row * RowHeight < area.Top; ++row) {
        // The cast rounds toward zero, so one straw more is taken on the left.
        for (int straw = static_cast<int>(area.Left / StrawWidth) - 1; straw * StrawWidth < area.Right; ++straw) {
            const double chance = speckle(straw, row);
            const double foot = area.Bottom + row * RowHeight + chance;
            segment(pen, straw * StrawWidth, foot, straw * StrawWidth, foot + 2 + 2 * chance);
            SetTone(pen, tone.Lit(straw % 2 == 0 ? 0.84 : 1.25));
            cairo_stroke(pen);
        }
    }
}

void paintTimber(cairo_t* pen, const Extent& area, double light) {
    // Posts stand roughly 11 units apart: a width of 30 gives 3 bays and 4 posts. At least one bay
    // means that a narrow face still has a post at each end.
    const double bays = std::max(1.0, std::round((area.Right - area.Left) / 11));
    for (double post = 0; post <= bays; ++post) {
        const double x = std::lerp(area.Left, area.Right, post / bays);
        segment(pen, x, area.Bottom, x, area.Top);
    }
    segment(pen, area.Left, area.Bottom, area.Right, area.Bottom);
    segment(pen, area.Left, area.Top, area.Right, area.Top);
    cairo_set_line_width(pen, 1.7);
    SetTone(pen, BeamTone.Lit(light));
    cairo_stroke(pen);
}

void paintStripes(cairo_t* pen, const Extent& area, const Tone& tone, double width) {
    // Starts at a multiple of the full period, so the stripes keep their rhythm whatever the left
    // edge is. The extra unit at top and bottom puts the short sides outside the clip. The caller
    // strokes or fills the path.
    for (double x = std::floor(area.Left / (2 * width)) * 2 * width; x < area.Right; x += 2 * width)
        cairo_rectangle(pen, x, area.Bottom - 1, width, area.Top - area.Bottom + 2);
    SetTone(pen, tone);
}

void paintGrain(cairo_t* pen, const Easel& easel, const Face& face, double light, double scale) {
    const glm::dvec3 normal = normalOf(face);
    const glm::dvec3 along = glm::normalize(face.Corners[1] - face.Corners[0]);
    const glm::dvec3 upward = glm::cross(along, normal);
    // The origin is set back so that the first corner lies at GrainOffset, which lets a pattern
    // run on from one face to the next.
    const glm::dvec3 origin = face.Corners[0] - along * face.GrainOffset * scale;
    Extent area{face.GrainOffset, 0, face.GrainOffset, 0};
    for (const glm::dvec3& corner : face.Corners) {
        // Dividing by the scale measures the face in the shape's own units; the matrix below
        // multiplies it back, so bricks grow with the shape.
        const double x = glm::dot(corner - origin, along) / scale, y = glm::dot(corner - origin, upward) / scale;
        area = {std::min(area.Left, x), std::min(area.Bottom, y), std::max(area.Right, x), std::max(area.Top, y)};
    }

    const PenScope scope(pen);
    trace(pen, easel, face.Corners);
    // The clip has to come before the matrix, as the traced corners are already in pixels.
    cairo_clip(pen);
    const cairo_matrix_t plane = easel.PlaneMatrix(origin, along * scale, upward * scale);
    cairo_set_matrix(pen, &plane);
    // cairo measures line widths by the matrix in force when stroking, so this one is in units of
    // the plane.
    cairo_set_line_width(pen, 0.55);
    const Tone tone = face.Material.Tone.Lit(light);
    switch (face.Material.Grain) {
    case Grain::Planks: return paintCourses(pen, area, tone, {200, 3.4}, 0.76);
    case Grain::Bricks: return paintCourses(pen, area, tone, {6.4, 3.4}, 0.86);
    case Grain::Tiles: return paintCourses(pen, area, tone, {4.6, 4.2}, 0.83);
    case Grain::Thatch: return paintThatch(pen, area, tone);
    case Grain::Timber: return paintTimber(pen, area, light);
    case Grain::Boards: paintStripes(pen, area, tone.Lit(0.78), 3.6); return cairo_stroke(pen);
    case Grain::Stripes: paintStripes(pen, area, Tone{0.99, 0.95, 0.86}.Lit(light), 4); return cairo_fill(pen);
    case Grain::None: return;
    }
}

void paintFace(cairo_t* pen, const Easel& easel, const Placement& placement, const Face& face) {
    const glm::dvec3 normal = normalOf(face);
    // Ranges from 0.47 for a face turned from the sun to 1.19 for one turned straight to it.
    const double light = 0.83 + 0.36 * glm::dot(normal, TowardSun);
    const Tone tone = face.Material.Tone.Lit(light);
    const double unit = easel.Frame().PixelsPerUnit;

    // The hairline in the face's own colour closes the seam to its neighbours.
    trace(pen, easel, face.Corners);
    SetTone(pen, tone);
    cairo_set_line_width(pen, 0.8);
    cairo_fill_preserve(pen);
    cairo_stroke(pen);

    // Seen from the side, the plane shrinks almost to a line, and cairo does not accept a matrix
    // that cannot be inverted.
    const bool edgeOn = glm::dot(normal, TowardViewer) < 0.03;
    if (face.Material.Grain != Grain::None && !edgeOn)
        paintGrain(pen, easel, face, light, placement.Scale());
    if (!face.Curved && !placement.Plain) {
        trace(pen, easel, face.Corners);
        // Curved faces get no edge lines, which would show the flat strips they are made of.
        SetTone(pen, tone.Outline().Faded(0.35));
        cairo_set_line_width(pen, 0.4 * unit);
        cairo_stroke(pen);
    }
}

} // namespace

void PaintSolid(Easel& easel, const Placement& placement, std::vector<Face> faces) {
    for (Face& face : faces) {
        for (glm::dvec3& corner : face.Corners)
            corner = placement.ToWorld(corner);
        // Done before faces are dropped, so those turned from the viewer add to the shadow too.
        if (placement.CastsShadow && placement.Depth == Depth::Body)
            castShadow(easel, face.Corners);
    }
    std::erase_if(faces, [](const Face& face) { return glm::dot(normalOf(face), TowardViewer) <= 0; });
    // Nearer faces cover farther ones; equally near faces keep the order they were given in.
    std::ranges::stable_sort(faces, {}, nearness);

    cairo_t* pen = easel.Pen(placement.Depth);
    if (!placement.Plain) {
        // A separate pass, because faces painted afterwards cover the outlines inside the solid
        // and leave them only around its silhouette.
        for (const Face& face : faces) {
            trace(pen, easel, face.Corners);
            easel.StrokeOutline(pen, face.Material.Tone, placement);
        }
    }
    for (const Face& face : faces)
        paintFace(pen, easel, placement, face);
}

} // namespace Content
