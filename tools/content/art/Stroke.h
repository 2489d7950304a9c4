#pragma once

#include "content/art/Easel.h"
#include "content/art/RecipeBook.h"

#include <map>
#include <string>
#include <vector>

namespace Content {

// One call of a shape: its arguments, read from left to right, and the place to draw it.
class Stroke {
public:
    Stroke(const RecipeBook& book, Content::Easel& easel, const Content::Placement& placement,
        const std::vector<std::string>& arguments)
        : Easel(easel), Placement(placement), book(book), arguments(arguments) {}

    [[nodiscard]] bool HasMore() const { return next < arguments.size(); }
    const std::string& Word();
    double Number() { return ReadNumber(Word()); }
    glm::dvec2 Point() { return glm::dvec2{Number(), Number()}; }
    // All the remaining arguments, as pairs.
    std::vector<glm::dvec2> Points();
    Content::Material Material();
    Content::Tone Tone() { return Material().Tone; }

    [[nodiscard]] cairo_t* Pen() const { return Easel.Pen(Placement.Depth); }

    Content::Easel& Easel;
    const Content::Placement& Placement;

private:
    const RecipeBook& book;
    const std::vector<std::string>& arguments;
    size_t next = 0;
};

using ShapeTable = std::map<std::string, void (*)(Stroke&)>;

// Shapes with volume: boxes, roofs, things turned on a lathe, crags.
const ShapeTable& SolidShapes();
// Shapes in a plane: outlines, lines, lettering, emoji.
const ShapeTable& FlatShapes();

} // namespace Content
