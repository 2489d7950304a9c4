#pragma once

#include "engine/render/Rect.h"

#include <memory>

namespace Engine {

class Texture;

// A rectangle cut from a texture. It is a cheap value; the default one stands for no picture and tests false.
struct Sprite {
    std::shared_ptr<Engine::Texture> Texture;
    Rect PixelRect;
    // The point that sits on a world sprite's position, from (0, 0) top left to (1, 1) bottom right.
    glm::vec2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;

    static Sprite Whole(std::shared_ptr<Engine::Texture> texture);

    // PixelRect in texture coordinates.
    Rect UvRect() const;

    explicit operator bool() const { return Texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

} // namespace Engine
