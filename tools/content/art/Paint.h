#pragma once

#include <cairo.h>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Content {

// A colour with straight alpha; every channel runs from 0 to 1.
struct Tone {
    double R = 0, G = 0, B = 0, A = 1;

    [[nodiscard]] Tone Mix(const Tone& other, double share) const;
    // Above 1 the colour warms toward sunlight; below 1 it cools toward shade.
    [[nodiscard]] Tone Lit(double light) const;
    [[nodiscard]] Tone Faded(double opacity) const { return {R, G, B, A * opacity}; }
    [[nodiscard]] Tone Outline() const { return Lit(0.5); }
};

enum class Grain { None, Planks, Boards, Bricks, Tiles, Thatch, Timber, Stripes };

// What a surface is made of.
struct Material {
    Content::Tone Tone;
    Content::Grain Grain = Content::Grain::None;
};

// A transparent picture and the cairo context that paints on it.
class Layer {
public:
    Layer(int width, int height);

    [[nodiscard]] cairo_t* Pen() const { return pen.get(); }
    [[nodiscard]] cairo_surface_t* Surface() const { return cairo_get_target(pen.get()); }
    [[nodiscard]] int Width() const { return cairo_image_surface_get_width(Surface()); }
    [[nodiscard]] int Height() const { return cairo_image_surface_get_height(Surface()); }

    void Paste(const Layer& other, double x = 0, double y = 0);
    [[nodiscard]] std::string ToPng() const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> pen;
};

// Puts the pen back as it was when the scope ends.
class PenScope {
public:
    explicit PenScope(cairo_t* pen) : pen(pen) { cairo_save(pen); }
    ~PenScope() { cairo_restore(pen); }
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    cairo_t* pen;
};

void SetTone(cairo_t* pen, const Tone& tone);
void SetGradient(cairo_t* pen, glm::dvec2 from, const Tone& first, glm::dvec2 to, const Tone& last);
// A disc around the origin that fades to nothing at its rim.
void SetGlow(cairo_t* pen, const Tone& tone, double radius);

} // namespace Content
