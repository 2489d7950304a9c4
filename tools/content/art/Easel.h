#pragma once

#include "content/art/Paint.h"
#include "content/art/RecipeBook.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Content {

// Ground lies under the shadows; the body casts them and gets the rim; air (smoke, glints) floats above it all.
enum class Depth { Ground, Body, Air };

// Where and how a step is drawn. A part hands its placement on to its steps.
struct Placement {
    // The kit's space: x runs to the lower right, y to the lower left, z up.
    glm::dmat4 Space{1};
    // The plane of flat shapes, as its right and up directions in that space. At first it faces the viewer.
    glm::dvec3 Right{0.57735, -0.57735, 0};
    glm::dvec3 Up{0, 0, 1};
    Content::Depth Depth = Content::Depth::Body;
    bool Plain = false;
    bool CastsShadow = true;

    [[nodiscard]] glm::dvec3 ToWorld(glm::dvec3 point) const { return Space * glm::dvec4(point, 1); }
    [[nodiscard]] double Scale() const;
};

// One picture in progress: its layers, and the isometric projection onto them.
class Easel {
public:
    explicit Easel(const Format& format);

    [[nodiscard]] const Format& Frame() const { return format; }
    [[nodiscard]] cairo_t* Pen(Depth depth) const;
    // Whatever is filled with this pen becomes part of the soft shadow on the ground.
    [[nodiscard]] cairo_t* ShadowPen() const { return shadow.Pen(); }

    [[nodiscard]] glm::dvec2 ToPixels(glm::dvec3 world) const;
    // Maps the plane through a world point with the given directions onto the picture.
    [[nodiscard]] cairo_matrix_t PlaneMatrix(glm::dvec3 origin, glm::dvec3 right, glm::dvec3 up) const;
    [[nodiscard]] cairo_matrix_t PlaneMatrix(const Placement& placement) const;
    // Strokes the pen's path with the kit's thin outline and keeps the path.
    void StrokeOutline(cairo_t* pen, const Tone& fill, const Placement& placement) const;

    [[nodiscard]] Layer Finish() &&;

private:
    void paintShadow();
    void paintRim();

    Format format;
    Layer ground, shadow, body, air;
};

} // namespace Content
