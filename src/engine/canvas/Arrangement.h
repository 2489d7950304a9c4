#pragma once

#include "engine/canvas/Element.h"

#include <span>

namespace Engine {

// Measures and places the children of one element by its flow. Widths are settled first and heights follow from them.
class Arrangement {
public:
    explicit Arrangement(Element& parent);

    Extent Width() const;
    Extent Height(float width) const;
    void Place(const Rect& area) const;
    static void PlaceFloating(Element& parent);

private:
    struct Span {
        float Start = 0, Size = 0;
    };
    // Children that stand side by side. In a column and in a stack each child is a line of its own.
    struct Line {
        size_t First = 0, Count = 0;
        Extent Height;
    };
    struct Lines {
        std::vector<Line> All;
        // One for each child.
        std::vector<Span> Across;
    };
    struct Claim {
        Engine::Extent Extent;
        float Grow = 0;
    };

    static Span align(Span room, Extent extent, float largest, Align alignment);
    static Span alignAcross(Element& child, Span room, Align fallback);
    static Span alignDown(Element& child, Span room, float width, Align fallback);
    static Extent total(std::span<const Claim> claims, float gap);
    static std::vector<float> share(std::span<const Claim> claims, float room);
    std::vector<Span> spread(std::span<const Claim> claims, float room, Align justify) const;

    std::vector<Claim> widthClaims(size_t first, size_t count) const;
    std::vector<Claim> heightClaims(const Lines& lines) const;
    size_t countOnLine(size_t first, float width) const;
    Lines breakIntoLines(float width) const;
    size_t columnCount() const;

    const Box& box;
    std::vector<Element*> children;
};

} // namespace Engine
