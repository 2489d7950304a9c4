#pragma once

#include <glm/vec2.hpp>

#include <limits>
#include <optional>

namespace Engine {

enum class Align { Start, Center, End, Stretch };

enum class Flow {
    // Children lie on top of one another.
    Stack,
    Row,
    Column,
    // Rows of equally wide cells.
    Grid,
    // A row that carries on below when it is full.
    Wrap,
};

struct Insets {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float ends) : Insets(sides, ends, sides, ends) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

struct SizeLimits {
    float Min = 0;
    float Max = std::numeric_limits<float>::infinity();
    // Taken when there is room, even if the content needs less.
    float Preferred = 0;
};

// How an element is sized and how it arranges its children, in canvas units. By default it is as large as its content.
struct Box {
    SizeLimits Width, Height;
    // Width divided by height; when set, the height follows the width.
    float Aspect = 0;
    // Its share of the room that a row or a column has left.
    float Grow = 0;
    Insets Margin;
    // Where it sits in the room it is given; unset leaves that to the parent.
    std::optional<Align> AlignX, AlignY;
    // Lies over its parent, padding included, without taking room or adding to the parent's size.
    bool Floats = false;
    // For a floating element: puts its centre on this point of the parent, from (0, 0) to (1, 1).
    std::optional<glm::vec2> Pin;

    Engine::Flow Flow = Flow::Stack;
    int Columns = 1;
    float Gap = 0;
    Insets Padding;
    // Where the children gather along a row or a column. Stretch spreads them apart.
    Align Justify = Align::Start;
    // Where they sit across it. Unset, rows centre their children and everything else stretches them.
    std::optional<Align> AlignItems;
};

// What something needs along one axis.
struct Extent {
    float Min = 0;
    float Natural = 0;
};

} // namespace Engine
