/*
 * Makes sprites that cover a whole texture, empty for a null one, and turns their pixel rectangles
 * into texture coordinates.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace Engine {

namespace {

glm::vec2 sizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

} // namespace

Sprite Sprite::Whole(std::shared_ptr<Engine::Texture> texture) {
    const glm::vec2 size = texture ? sizeOf(*texture) : glm::vec2{};
    return {.Texture = std::move(texture), .PixelRect = {0, 0, size.x, size.y}};
}

Rect Sprite::UvRect() const {
    if (!Texture)
        return {0, 0, 1, 1};
    // An X of 50 in a texture 200 wide gives 0.25.
    const glm::vec2 size = sizeOf(*Texture);
    return {PixelRect.X / size.x, PixelRect.Y / size.y, PixelRect.Width / size.x, PixelRect.Height / size.y};
}

} // namespace Engine
