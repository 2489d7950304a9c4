#pragma once

#include "content/art/Easel.h"

#include <vector>

namespace Content {

// One flat side of a solid. Seen from outside, its corners run anticlockwise from the lower left.
struct Face {
    std::vector<glm::dvec3> Corners;
    Content::Material Material;
    // A facet of a curved surface has no edge line, and its grain carries on from its neighbour's.
    bool Curved = false;
    double GrainOffset = 0;
};

// Paints a solid lit from the upper left, with its outline, its grain and its shadow.
void PaintSolid(Easel& easel, const Placement& placement, std::vector<Face> faces);

} // namespace Content
