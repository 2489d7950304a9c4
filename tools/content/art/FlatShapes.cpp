/*
 * Draws the flat shapes of a recipe, looked up by name in the table at the end. A shape reads its
 * arguments from the stroke one after another, so the order of those reads is the recipe's syntax.
 * Most then trace a path under a PlanePen and hand it to fill or drawLine, which add the outline
 * unless the placement is plain. Lettering and emoji also share a lock around cairo's font
 * functions.
 */
#include "content/art/Stroke.h"

#include "core/util/DataError.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>

namespace Content {
namespace {

using std::numbers::pi;

// Cairo's glyph caches are shared between all threads.
std::mutex fontLock;

// For its lifetime the pen draws in the plane of the stroke, with y upward.
class PlanePen {
public:
    // Saving the pen comes before the matrix is changed, so the old matrix returns at the end. The
    // path is not part of cairo's saved state, so leftovers are cleared by hand.
    explicit PlanePen(const Stroke& stroke) : pen(stroke.Pen()), scope(pen) {
        const cairo_matrix_t plane = stroke.Easel.PlaneMatrix(stroke.Placement);
        cairo_set_matrix(pen, &plane);
        cairo_new_path(pen);
    }
    operator cairo_t*() const { return pen; }

private:
    // Must stay declared before the scope, which is initialised from it.
    cairo_t* pen;
    PenScope scope;
};

// Fills the path. Unless the stroke is plain it is outlined and lit from the upper left.
void fill(const Stroke& stroke, const Tone& tone) {
    cairo_t* pen = stroke.Pen();
    // The traced path stays where it is, but the gradient below can now be given in pixels. The
    // caller's PlanePen restores the matrix.
    cairo_identity_matrix(pen);
    if (stroke.Placement.Plain) {
        SetTone(pen, tone);
    } else {
        // Stroked before the fill, which then covers the inner half of the line.
        stroke.Easel.StrokeOutline(pen, tone, stroke.Placement);
        glm::dvec2 from, to;
        cairo_path_extents(pen, &from.x, &from.y, &to.x, &to.y);
        // Pixel y grows downward, so "from" is the upper left corner. A box from (0, 0) to (100,
        // 50) gets a gradient from (20, 0) to (80, 50); beyond those ends the colour stays
        // constant.
        const glm::dvec2 inset((to.x - from.x) * 0.2, 0);
        SetGradient(pen, from + inset, tone.Lit(1.22), to - inset, tone.Lit(0.86));
    }
    cairo_fill(pen);
}

void traceCorners(cairo_t* pen, const std::vector<glm::dvec2>& points) {
    // With an empty path, cairo treats the first line_to as a move_to, so no separate start is
    // needed.
    for (const glm::dvec2& point : points)
        cairo_line_to(pen, point.x, point.y);
}

// A smooth curve through the points.
void traceCurve(cairo_t* pen, const std::vector<glm::dvec2>& points, bool closed) {
    // Needs at least one point. A closed curve wraps its indices round, with count added because i
    // can be -1; an open one repeats its end points instead.
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        return points[static_cast<size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    cairo_move_to(pen, at(0).x, at(0).y);
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // The control points lie a sixth of the distance between a point's two neighbours away
        // from it, so the direction carries on smoothly through the point. For an open curve at x
        // = 0, 6, 12, the first piece has its controls at 1 and 4.
        const glm::dvec2 out = at(i) + (at(i + 1) - at(i - 1)) / 6.0, in = at(i + 1) - (at(i + 2) - at(i)) / 6.0;
        cairo_curve_to(pen, out.x, out.y, in.x, in.y, at(i + 1).x, at(i + 1).y);
    }
}

void traceOval(cairo_t* pen, glm::dvec2 centre, glm::dvec2 radius) {
    // Ends before the path is stroked, so the oval keeps its shape but the line width is not
    // stretched along with it.
    const PenScope scope(pen);
    cairo_translate(pen, centre.x, centre.y);
    cairo_scale(pen, radius.x, radius.y);
    // Without a new sub-path, cairo would draw a line from the end of the previous disc to the
    // start of this one.
    cairo_new_sub_path(pen);
    cairo_arc(pen, 0, 0, 1, 0, 2 * pi);
}

void drawLine(const Stroke& stroke, const Tone& tone, double width) {
    cairo_t* pen = stroke.Pen();
    if (!stroke.Placement.Plain) {
        SetTone(pen, tone.Outline());
        // The wider, darker stroke shows on both sides of the line. Width is in plane units, which
        // grow with the scale, so dividing by its root leaves a border that grows with the root,
        // as in StrokeOutline.
        cairo_set_line_width(pen, width + 1.2 / std::sqrt(stroke.Placement.Scale()));
        cairo_stroke_preserve(pen);
    }
    SetTone(pen, tone);
    cairo_set_line_width(pen, width);
    cairo_stroke(pen);
}

template <bool Smooth>
void area(Stroke& stroke) {
    // Read ahead of the points because the colour stands first in the recipe.
    const Tone tone = stroke.Tone();
    const PlanePen pen(stroke);
    Smooth ? traceCurve(pen, stroke.Points(), true) : traceCorners(pen, stroke.Points());
    cairo_close_path(pen);
    fill(stroke, tone);
}

template <bool Smooth>
void line(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const double width = stroke.Number();
    const PlanePen pen(stroke);
    Smooth ? traceCurve(pen, stroke.Points(), false) : traceCorners(pen, stroke.Points());
    drawLine(stroke, tone, width);
}

void oval(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    // Read in a statement of its own: two reads inside one call's arguments could happen in either
    // order and swap centre and radius.
    const glm::dvec2 centre = stroke.Point();
    const PlanePen pen(stroke);
    traceOval(pen, centre, stroke.Point());
    fill(stroke, tone);
}

// Several discs, each "x y radius", that share one outline: foliage, smoke, clouds.
void discs(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const PlanePen pen(stroke);
    // At least one disc is required. All of them go into a single path, so the fill hides the
    // outlines that run through overlapping discs.
    do {
        const glm::dvec2 centre = stroke.Point();
        traceOval(pen, centre, glm::dvec2(stroke.Number()));
    } while (stroke.HasMore());
    fill(stroke, tone);
}

void ring(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const double width = stroke.Number();
    const glm::dvec2 centre = stroke.Point();
    const PlanePen pen(stroke);
    traceOval(pen, centre, stroke.Point());
    // The radius runs to the middle of the band, which reaches half the width to either side.
    drawLine(stroke, tone, width);
}

void rect(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const glm::dvec2 centre = stroke.Point(), size = stroke.Point();
    const double corner = stroke.HasMore() ? stroke.Number() : 0;
    // The distance from the centre to the middle of a corner's arc. A size of 40 by 20 with a
    // corner of 4 gives 16 and 6.
    const glm::dvec2 reach = size / 2.0 - corner;
    const PlanePen pen(stroke);
    double angle = 0;
    // Quarter arcs, counterclockwise from the upper right; cairo joins them with straight sides.
    // With a corner of 0 an arc shrinks to its centre, which leaves a sharp corner.
    for (const glm::dvec2 side : {glm::dvec2(1, 1), {-1, 1}, {-1, -1}, {1, -1}}) {
        cairo_arc(pen, centre.x + side.x * reach.x, centre.y + side.y * reach.y, corner, angle, angle + pi / 2);
        angle += pi / 2;
    }
    cairo_close_path(pen);
    fill(stroke, tone);
}

// A round-topped opening that stands on the origin.
void arch(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const glm::dvec2 size = stroke.Point();
    const double radius = size.x / 2;
    const PlanePen pen(stroke);
    traceCorners(pen, {{-radius, 0}, {radius, 0}});
    // The size includes the round top: for 20 by 30 the radius is 10 and the arc is centred at
    // height 20, so it peaks at 30. It runs from right to left, and closing the path draws the
    // left side.
    cairo_arc(pen, 0, size.y - radius, radius, 0, pi);
    cairo_close_path(pen);
    fill(stroke, tone);
}

void star(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    // Tips and notches alternate, so five tips make ten corners, 36 degrees apart.
    const int corners = 2 * static_cast<int>(stroke.Number());
    const double outer = stroke.Number(), inner = stroke.Number();
    const PlanePen pen(stroke);
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * pi * corner / corners, radius = corner % 2 == 0 ? outer : inner;
        // Sine for x and cosine for y put the first tip straight up.
        cairo_line_to(pen, radius * std::sin(angle), radius * std::cos(angle));
    }
    cairo_close_path(pen);
    fill(stroke, tone);
}

// A soft light; with a count, only that many rays of it.
void glow(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const double radius = stroke.Number();
    const int rays = stroke.HasMore() ? static_cast<int>(stroke.Number()) : 0;
    const PlanePen pen(stroke);
    if (rays == 0)
        traceOval(pen, {}, {radius, radius});
    for (int ray = 0; ray < rays; ++ray) {
        cairo_move_to(pen, 0, 0);
        // A ray fills half of its share of the circle: with 8 rays, 22.5 degrees of light and then
        // 22.5 degrees of gap.
        cairo_arc(pen, 0, 0, radius, 2 * pi * ray / rays, 2 * pi * (ray + 0.5) / rays);
    }
    // Set while the plane's matrix is in force, so the light is foreshortened with the plane. It
    // fades out exactly at the traced radius.
    SetGlow(pen, tone, radius);
    cairo_fill(pen);
}

// A band across the whole picture that changes colour from one height to another.
void wash(Stroke& stroke) {
    constexpr double Endless = 2000;
    const Tone lower = stroke.Tone(), upper = stroke.Tone();
    const double bottom = stroke.Number(), top = stroke.Number();
    const PlanePen pen(stroke);
    // Measured in plane units to either side of the origin; only the heights come from the recipe.
    cairo_rectangle(pen, -Endless, bottom, 2 * Endless, top - bottom);
    SetGradient(pen, {0, bottom}, lower, {0, top}, upper);
    cairo_fill(pen);
}

// Flat shapes cast no shadow of their own; this lays one under them.
void shadow(Stroke& stroke) {
    // Read before the early return, so the argument is consumed whether or not a shadow is drawn.
    const glm::dvec2 radius = stroke.Point();
    if (!stroke.Placement.CastsShadow)
        return;
    cairo_t* pen = stroke.Easel.ShadowPen();
    const PenScope scope(pen);
    const cairo_matrix_t plane = stroke.Easel.PlaneMatrix(stroke.Placement);
    // Added to the pen's matrix rather than replacing it, because the shadow pen already carries
    // the scale of its smaller layer.
    cairo_transform(pen, &plane);
    traceOval(pen, {}, radius);
    cairo_fill(pen);
}

// Centred lettering in the title font; a width after the size fattens it by that much.
void text(Stroke& stroke) {
    const Tone tone = stroke.Tone();
    const std::string& words = stroke.Word();
    const double size = stroke.Number();
    const PlanePen pen(stroke);
    {
        // Held until the letters have become a path; colouring them needs no font and can run
        // alongside other threads.
        const std::scoped_lock lock(fontLock);
        // The plane has y upward, while cairo's letters expect it downward; without this second
        // flip they would stand on their heads.
        cairo_scale(pen, 1, -1);
        cairo_select_font_face(pen, "Dosis", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(pen, size);
        cairo_text_extents_t box;
        cairo_text_extents(pen, words.c_str(), &box);
        // Centres the ink, not the advance width: with a bearing of 1 and a width of 20, the text
        // starts at -11 and its ink spans -10 to 10.
        cairo_move_to(pen, -box.x_bearing - box.width / 2, -box.y_bearing - box.height / 2);
        cairo_text_path(pen, words.c_str());
    }
    SetTone(pen, tone);
    // Half of the stroke lies outside the letters, so a width of 2 adds 1 on either side. At width
    // 0 the stroke draws nothing.
    cairo_set_line_width(pen, stroke.HasMore() ? stroke.Number() : 0);
    cairo_stroke_preserve(pen);
    cairo_fill(pen);
}

Layer renderEmoji(std::string symbol) {
    // The font holds each emoji as one bitmap of this size, drawn for this font size and baseline.
    constexpr int Width = 136, Height = 128;
    constexpr double FontSize = 109, Baseline = 101;
    constexpr std::string_view PresentationSelector = "\uFE0F";
    // The trailing selector is a code point of its own and would count as a second glyph in the
    // check below.
    if (symbol.ends_with(PresentationSelector))
        symbol.resize(symbol.size() - PresentationSelector.size());

    Layer layer(Width, Height);
    // Kept to the end of the function, since drawing the glyph uses the font caches too.
    const std::scoped_lock lock(fontLock);
    cairo_select_font_face(layer.Pen(), "Noto Color Emoji", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(layer.Pen(), FontSize);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(layer.Pen()), 0, Baseline, symbol.c_str(), -1, &glyphs,
        &count, nullptr, nullptr, nullptr);
    // Frees the glyph array on the throwing path as well.
    const std::unique_ptr<cairo_glyph_t, decltype(&cairo_glyph_free)> owner(glyphs, cairo_glyph_free);
    // Index 0 is the font's sign for a missing character. The count is tested first, so glyphs[0]
    // is read only if it exists.
    if (count != 1 || glyphs[0].index == 0)
        throw DataError("'" + symbol + "' is not a single character of the Noto Color Emoji font");
    cairo_show_glyphs(layer.Pen(), glyphs, count);
    return layer;
}

void emoji(Stroke& stroke) {
    constexpr double Size = 90;
    const Layer picture = renderEmoji(stroke.Word());
    const PlanePen pen(stroke);
    // Scales the bitmap's 128 rows to 90 plane units, about 95.6 across, and flips it because
    // image rows run downward. The offsets below are in bitmap pixels and put its middle on the
    // origin.
    cairo_scale(pen, Size / picture.Height(), -Size / picture.Height());
    cairo_set_source_surface(pen, picture.Surface(), -picture.Width() / 2.0, -picture.Height() / 2.0);
    cairo_paint(pen);
}

} // namespace

const ShapeTable& FlatShapes() {
    // Built on the first call and then shared; C++ guarantees that concurrent first calls
    // initialise it once.
    static const ShapeTable shapes{{"poly", area<false>}, {"blob", area<true>}, {"line", line<false>},
        {"curve", line<true>}, {"oval", oval}, {"discs", discs}, {"ring", ring}, {"rect", rect}, {"arch", arch},
        {"star", star}, {"glow", glow}, {"wash", wash}, {"shadow", shadow}, {"text", text}, {"emoji", emoji}};
    return shapes;
}

} // namespace Content

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its parsed settings for the life of the process, through offsets that the leak checker cannot
// follow. Weak, because a test that also links the engine gets its list instead.
extern "C" [[gnu::weak]] const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
