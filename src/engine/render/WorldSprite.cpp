/*
 * Draws sprites as camera-facing rectangles. One unit square and one material serve all instances;
 * Draw stretches and places the square with a model matrix built from the camera's axes, then sets
 * the texture part and tint. CurrentMaterial returns null for an unset sprite or an empty
 * rectangle, and Draw itself does not check again.
 */
#include "engine/render/WorldSprite.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <glm/geometric.hpp>

namespace Engine {

namespace {

constexpr const char* FragmentStage = R"(
uniform sampler2D uTexture;
uniform vec4 uUvRect, uTint;

void main() {
    fragColor = texture(uTexture, uUvRect.xy + vUv * uUvRect.zw) * uTint;
}
)";

// What all world sprites draw with: a unit square, from its top left corner, and one material.
struct Billboard {
    Mesh Square{"Billboard"};
    Material Look{FragmentStage};

    Billboard() {
        Square.Set({.Vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
            .UV = {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
            .Triangles = {0, 1, 2, 0, 2, 3}});
        Look.Blend = BlendMode::Alpha;
        Look.DepthTest = false;
        Look.DepthWrite = false;
        Look.Order = WorldSprite::DrawOrder;
    }
};

Billboard& billboard() {
    static Billboard shared;
    return shared;
}

} // namespace

glm::vec2 WorldSprite::size() const {
    const glm::vec2 pixels = Sprite.PixelRect.Size();
    // One factor scales both sides, which keeps the proportions. 200 by 100 pixels with Height 2
    // give 2 / 100 = 0.02 and so 4 by 2 units; with Height 0 and 100 pixels per unit, 2 by 1.
    return pixels * (Height > 0 ? Height / pixels.y : 1 / Sprite.PixelsPerUnit) * glm::vec2(Scale);
}

Material* WorldSprite::CurrentMaterial() {
    return Sprite && !Sprite.PixelRect.IsEmpty() ? &billboard().Look : nullptr;
}

Bounds WorldSprite::WorldBounds() {
    // A radius that holds from every viewing angle: the full diagonal covers the picture for a
    // pivot anywhere inside it.
    const float reach = glm::length(size()) + glm::length(Offset * glm::vec2(Scale));
    return {Position - reach, Position + reach};
}

void WorldSprite::Draw(Shader& shader, const Camera& camera) {
    const glm::vec3 across = camera.Right() * size().x;
    const glm::vec3 down = -camera.Up() * size().y;
    const glm::vec3 anchor = Position + camera.Right() * (Offset.x * Scale.x) + camera.Up() * (Offset.y * Scale.y);
    // The pivot is a fraction from the top left corner: (0.5, 1) puts the middle of the lower edge
    // on the anchor.
    const glm::vec3 corner = anchor - across * Sprite.Pivot.x - down * Sprite.Pivot.y;
    shader.Set("uModel", glm::mat4({across, 0}, {down, 0}, glm::vec4(0), {corner, 1}));

    const Rect uv = Sprite.UvRect();
    const Color tint = Tint.Premultiplied();
    shader.Set("uUvRect", glm::vec4(uv.X, uv.Y, uv.Width, uv.Height));
    shader.Set("uTint", glm::vec4(tint.R, tint.G, tint.B, tint.A));
    Sprite.Texture->Bind();
    billboard().Square.Draw();
}

} // namespace Engine
