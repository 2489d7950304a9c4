/*
 * Hands out a shape's arguments through Word, which moves one shared position forward and throws
 * DataError when none are left.
 */
#include "content/art/Stroke.h"

#include "core/util/DataError.h"

namespace Content {

const std::string& Stroke::Word() {
    if (!HasMore())
        throw DataError("too few arguments");
    return arguments[next++];
}

// A shape needs at least two points, and an odd number of values ends in the error from Word.
std::vector<glm::dvec2> Stroke::Points() {
    std::vector<glm::dvec2> points{Point(), Point()};
    while (HasMore())
        points.push_back(Point());
    return points;
}

Material Stroke::Material() {
    return book.ReadMaterial(Word());
}

} // namespace Content
