/*
 * The colour arithmetic and cairo handling beneath the other drawing code. A Layer owns its
 * surface through its context, and the setters load a colour or gradient into a pen for whatever
 * it paints next. Gradient coordinates follow the pen's matrix at the time of the call, so that
 * matrix has to be set first.
 */
#include "content/art/Paint.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr Tone Sunlight{1.0, 0.98, 0.88};
constexpr Tone Shade{0.10, 0.06, 0.16};

void addStop(cairo_pattern_t* pattern, double offset, const Tone& tone) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, tone.R, tone.G, tone.B, tone.A);
}

void handOver(cairo_t* pen, cairo_pattern_t* pattern) {
    // The pen takes its own reference, so the one from creating the pattern is dropped here;
    // otherwise it would leak.
    cairo_set_source(pen, pattern);
    cairo_pattern_destroy(pattern);
}

} // namespace

Tone Tone::Mix(const Tone& other, double share) const {
    // The alpha stays that of this colour; the other's is ignored.
    return {std::lerp(R, other.R, share), std::lerp(G, other.G, share), std::lerp(B, other.B, share), A};
}

Tone Tone::Lit(double light) const {
    if (light >= 1)
        return Mix(Sunlight, std::min(light - 1, 1.0));
    // Weak channels fall faster than strong ones, which keeps shade rich instead of grey.
    const double depth = 1 + 0.9 * (1 - light);
    // For a light of 0.5 the exponent is 1.45: a channel of 0.5 drops to about 0.37, but one of
    // 0.2 to about 0.10, less than half. Then 42.5 percent of Shade is mixed in.
    return Tone{std::pow(R, depth), std::pow(G, depth), std::pow(B, depth), A}.Mix(Shade, 0.85 * (1 - light));
}

Layer::Layer(int width, int height) : pen(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    pen.reset(cairo_create(surface));
    // The context holds its own reference, so the surface lives exactly as long as the pen, unless
    // others refer to it.
    cairo_surface_destroy(surface);
    cairo_set_line_join(Pen(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(Pen(), CAIRO_LINE_CAP_ROUND);
}

void Layer::Paste(const Layer& other, double x, double y) {
    // Also stops the pen from keeping the other layer's surface as its source.
    const PenScope scope(Pen());
    cairo_set_source_surface(Pen(), other.Surface(), x, y);
    cairo_paint(Pen());
}

std::string Layer::ToPng() const {
    std::string bytes;
    // Cairo delivers the file in pieces and passes the string back as an untyped pointer. The
    // lambda captures nothing, so that it can convert to a C callback.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(Surface(), append, &bytes);
    return bytes;
}

void SetTone(cairo_t* pen, const Tone& tone) {
    cairo_set_source_rgba(pen, tone.R, tone.G, tone.B, tone.A);
}

void SetGradient(cairo_t* pen, glm::dvec2 from, const Tone& first, glm::dvec2 to, const Tone& last) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    addStop(pattern, 0, first);
    addStop(pattern, 1, last);
    handOver(pen, pattern);
}

void SetGlow(cairo_t* pen, const Tone& tone, double radius) {
    constexpr int Stops = 8;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, radius);
    for (int stop = 0; stop <= Stops; ++stop) {
        const double t = static_cast<double>(stop) / Stops;
        // Eases the fade at both ends: opacity is 0.84 at a quarter of the radius, 0.5 at half and
        // 0 at the rim, with no visible edge.
        addStop(pattern, t, tone.Faded(1 - t * t * (3 - 2 * t)));
    }
    handOver(pen, pattern);
}

} // namespace Content
