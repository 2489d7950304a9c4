/*
 * Collects a picture on separate layers and flattens them at the end. Shapes ask for a pen by
 * depth and for a matrix that carries their plane into pixels, while shadows gather on a smaller
 * layer of their own. Finish lays shadow and rim on the ground before body and air cover them, and
 * gives the ground layer away, so it is the last call on an easel.
 */
#include "content/art/Easel.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Content {
namespace {

// The cosine and sine of 30 degrees: one unit along x moves 0.866 to the right and 0.5 down, one
// along y 0.866 to the left and 0.5 down.
constexpr double IsoAcross = std::numbers::sqrt3 / 2;
constexpr double IsoDown = 0.5;
constexpr double OutlineWidth = 1.3;
constexpr Tone RimTone{0.20, 0.13, 0.10};
constexpr Tone ShadowTone{0.05, 0.12, 0.16, 0.27};
// Shadows are drawn this much smaller; enlarging them is what softens them.
constexpr int ShadowShrink = 5;

} // namespace

// Measures how far the space stretches its z axis; stretching along x or y alone does not count.
double Placement::Scale() const {
    return glm::length(glm::dvec3(Space[2]));
}

Easel::Easel(const Format& format)
    : format(format),
      ground(format.Width, format.Height),
      shadow(format.Width / ShadowShrink + 1, format.Height / ShadowShrink + 1),
      body(format.Width, format.Height),
      air(format.Width, format.Height) {
    // Lets the shadow pen take full-size picture coordinates. The extra pixel in the layer's size
    // covers the remainder of the division: a width of 512 gives 103 pixels, enough for 515.
    cairo_scale(shadow.Pen(), 1.0 / ShadowShrink, 1.0 / ShadowShrink);
}

cairo_t* Easel::Pen(Depth depth) const {
    return (depth == Depth::Ground ? ground : depth == Depth::Body ? body : air).Pen();
}

glm::dvec2 Easel::ToPixels(glm::dvec3 world) const {
    // OriginHeight is a fraction counted from the bottom, while pixels count from the top: 0.25 of
    // a height of 400 puts the origin at y = 300.
    const glm::dvec2 origin(format.Width / 2.0, format.Height * (1 - format.OriginHeight));
    const glm::dvec2 flat((world.x - world.y) * IsoAcross, (world.x + world.y) * IsoDown - world.z);
    return origin + flat * format.PixelsPerUnit;
}

cairo_matrix_t Easel::PlaneMatrix(glm::dvec3 origin, glm::dvec3 right, glm::dvec3 up) const {
    const glm::dvec2 at = ToPixels(origin);
    // The projection is affine, so the differences between projected points serve as the matrix
    // columns, with the origin as its translation.
    const glm::dvec2 x = ToPixels(origin + right) - at;
    const glm::dvec2 y = ToPixels(origin + up) - at;
    return {x.x, x.y, y.x, y.y, at.x, at.y};
}

cairo_matrix_t Easel::PlaneMatrix(const Placement& placement) const {
    // Cutting the matrix to 3x3 drops its translation, which must move the origin but not the
    // directions.
    const glm::dmat3 directions(placement.Space);
    return PlaneMatrix(placement.ToWorld({}), directions * placement.Right, directions * placement.Up);
}

void Easel::StrokeOutline(cairo_t* pen, const Tone& fill, const Placement& placement) const {
    const PenScope scope(pen);
    // Cairo keeps the path in device space, so the shape survives this reset while the line width
    // is now in pixels and no longer skewed by the plane. Through the square root, a part at scale
    // 4 gets an outline twice as thick, not four times.
    cairo_identity_matrix(pen);
    SetTone(pen, fill.Outline());
    cairo_set_line_width(pen, OutlineWidth * format.PixelsPerUnit * std::sqrt(placement.Scale()));
    cairo_stroke_preserve(pen);
}

Layer Easel::Finish() && {
    paintShadow();
    if (format.Rim > 0)
        paintRim();
    ground.Paste(body);
    ground.Paste(air);
    return std::move(ground);
}

void Easel::paintShadow() {
    // A shadow that reached the frame would end in a hard line, so it is kept one blurred pixel inside.
    cairo_t* eraser = shadow.Pen();
    // This operator is not put back, so nothing can be drawn on the shadow layer afterwards.
    cairo_set_operator(eraser, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(eraser, 0, 0, format.Width, format.Height);
    // Half of the stroke's 10 picture pixels falls inside the frame, which is one pixel of the
    // shadow layer.
    cairo_set_line_width(eraser, 2.0 * ShadowShrink);
    cairo_stroke(eraser);

    const PenScope scope(ground.Pen());
    cairo_scale(ground.Pen(), ShadowShrink, ShadowShrink);
    SetTone(ground.Pen(), ShadowTone);
    // Only the shadow layer's opacity is used as the mask; the colour comes from ShadowTone.
    cairo_mask_surface(ground.Pen(), shadow.Surface(), 0, 0);
}

void Easel::paintRim() {
    constexpr int Stamps = 10;
    const double width = format.Rim * format.PixelsPerUnit;
    SetTone(ground.Pen(), RimTone.Faded(0.45));
    for (int stamp = 0; stamp < Stamps; ++stamp) {
        const double angle = 2 * std::numbers::pi * stamp / Stamps;
        // Ten faint copies of the body's silhouette, 36 degrees apart, add up around it: where two
        // overlap, the opacity is 1 - 0.55 * 0.55, about 0.7. The body later covers all but the
        // part that sticks out.
        cairo_mask_surface(ground.Pen(), body.Surface(), width * std::cos(angle), width * std::sin(angle));
    }
}

} // namespace Content
