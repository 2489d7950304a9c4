#pragma once

#include "engine/canvas/CoverPicture.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/render/Shader.h"

#include <array>
#include <bit>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class Texture;

// Gathers the canvas's boxes, glyphs and sprites into few draw calls: a change of sprite texture or of clipping ends
// one, and so does a change of kind, since a program that works out one kind alone shades far faster on a software
// renderer than one that holds all three. It holds them until Flush, so that no pixel is shaded for a quad that a later
// opaque box covers.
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
        // Set by the batch: later quads lie nearer.
        float Depth = 0;
    };
    // Top left, top right, bottom left, bottom right.
    using Quad = std::array<Vertex, 4>;

    static constexpr int SpriteUnit = 0;
    static constexpr int GlyphUnit = 1;
    static constexpr int CoverUnit = 2;

    // Ways to shade fewer pixels and less for each; the picture is the same with any of them.
    struct Options {
        // Leave unshaded what a later opaque box covers.
        bool SkipCovered = true;
        // Draw each run with a program that holds only the kinds of quad in it, rather than with one for all.
        bool FitPrograms = true;
        // Keep a picture of what the opaque boxes cover, where nothing beneath can show, and while the quads over a
        // cover stay the same lay it in rather than shade those pixels again. Only on a surface with one sample a
        // pixel.
        bool KeepCovered = true;
    };

    QuadBatch();
    ~QuadBatch();

    void Begin(const Options& options);
    void Add(const Quad& quad, const Rect& clip, Texture* texture = nullptr);
    // Draws what has been added and uses the bound surface's depth to do so. Drawing before End keeps nothing.
    void Flush();
    void End();
    // Draws, outside any frame's Begin and End, a quad of the kind that covers no pixel, with the program and the
    // state that frames draw such quads with, and with opaque boxes over others a cover laid in from the kept picture,
    // so that a driver which builds its code at the first draw in a state does so ahead of them. The frame must then
    // clear the bound surface.
    void Prepare(Kind kind, bool skipCovered, Texture* texture);

    // Since Begin.
    int DrawCalls() const { return drawCalls; }
    // Since Begin: how many programs drew the quads, each for its mix of kinds.
    int ProgramsUsed() const { return std::popcount(programsUsed); }
    // Since Begin, in square pixels: what opaque boxes kept from being shaded beneath them, overlaps counted each time.
    float CoveredArea() const { return coveredArea; }
    // Since Begin, in square pixels: what was laid in from the kept picture of the covers.
    int LaidInArea() const { return laidInArea; }
    // The picture of what the opaque boxes cover, for tests.
    const CoverPicture& KeptCovers() const { return kept; }

private:
    // Quads drawn together, in one clip, with one sprite texture and, when programs are fitted, of one kind.
    struct Run {
        size_t First = 0;
        size_t Count = 0;
        Rect Clip;
        Engine::Texture* Texture = nullptr;
        // A bit for each kind of quad in it.
        uint8_t Kinds = 0;
    };
    // Pixels that a box paints fully opaque, and its place among the quads.
    struct Cover {
        glm::vec2 TopLeft, BottomRight;
        size_t Quad = 0;
        // Laid in from the kept picture, which marks its whole pixels itself.
        bool LaidIn = false;
    };

    void createBuffers();
    void beginState();
    void addCovers(const Quad& quad, const Rect& scissor);
    // With the whole pixels of the covers laid in from the kept picture, written nearest of all.
    void markCovers(std::span<const CoverPicture::Area> laidIn);
    void draw(bool last);
    // One for each cover, with no pixels for a cover of no whole pixel.
    std::vector<CoverPicture::Cover> stateOfCovers() const;
    Shader& programFor(uint8_t kinds);

    // By the kinds of quad that each draws, made when first needed.
    std::array<std::unique_ptr<Shader>, 8> programs;
    Shader depthShader;
    Shader layInShader;
    std::vector<Quad> quads;
    std::vector<Run> runs;
    std::vector<Cover> covers;
    Options current;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned depthArray = 0;
    unsigned depthBuffer = 0;
    int drawCalls = 0;
    // A bit for each mix of kinds drawn.
    unsigned programsUsed = 0;
    float coveredArea = 0;
    int laidInArea = 0;
    // Drawings before End, since the batch was made, and as the frame began.
    uint64_t earlyDrawings = 0;
    uint64_t frameStart = 0;
    CoverPicture kept;
    // The covers of the last frame drawn at once, and how many frames before it each showed the same.
    std::vector<CoverPicture::Cover> lastSeen;
    std::vector<int> lastStood;
};

} // namespace Engine
