#pragma once

#include <glm/vec2.hpp>

namespace Engine {

// An upright rectangle, given by its top left corner; Y grows downward.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    float Right() const { return X + Width; }
    float Bottom() const { return Y + Height; }
    glm::vec2 Position() const { return {X, Y}; }
    glm::vec2 Size() const { return {Width, Height}; }
    glm::vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool Contains(glm::vec2 point) const {
        return point.x >= X && point.x < Right() && point.y >= Y && point.y < Bottom();
    }

    // Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const float left = X > other.X ? X : other.X;
        const float top = Y > other.Y ? Y : other.Y;
        const float right = Right() < other.Right() ? Right() : other.Right();
        const float bottom = Bottom() < other.Bottom() ? Bottom() : other.Bottom();
        return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
    }

    // The smallest rectangle that holds both; an empty one adds nothing.
    Rect Enclosing(const Rect& other) const {
        if (other.IsEmpty())
            return *this;
        if (IsEmpty())
            return other;
        const float left = X < other.X ? X : other.X;
        const float top = Y < other.Y ? Y : other.Y;
        const float right = Right() > other.Right() ? Right() : other.Right();
        const float bottom = Bottom() > other.Bottom() ? Bottom() : other.Bottom();
        return {left, top, right - left, bottom - top};
    }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
