#pragma once

#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Shader.h"

#include <array>
#include <vector>

namespace Engine {

class Texture;

// Gathers the canvas's boxes, glyphs and sprites into as few draw calls as it can: only a change of sprite texture or
// of clipping ends one.
class QuadBatch {
public:
    enum class Kind : uint8_t { Box, Glyph, Sprite };

    // Lengths are in screen pixels and colours are premultiplied.
    struct Vertex {
        glm::vec2 Position{};
        // A texture coordinate; for a box, the way from its centre.
        glm::vec2 Coordinate{};
        glm::vec2 HalfSize{};
        // Of the upper and the lower corners.
        glm::vec2 Radii{};
        float Border = 0;
        float Softness = 1;
        Color32 Color;
        Color32 BorderColor;
        QuadBatch::Kind Kind = Kind::Box;
    };
    // Top left, top right, bottom left, bottom right.
    using Quad = std::array<Vertex, 4>;

    static constexpr int SpriteUnit = 0;
    static constexpr int GlyphUnit = 1;

    QuadBatch();

    void Begin();
    void Add(const Quad& quad, const Rect& clip, Texture* texture = nullptr);
    void Flush();
    void End();

    // Since Begin.
    int DrawCalls() const { return drawCalls; }

private:
    void createBuffers();

    Shader shader;
    std::vector<Quad> quads;
    Rect currentClip;
    Texture* currentTexture = nullptr;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    int drawCalls = 0;
};

} // namespace Engine
