#include "engine/canvas/QuadBatch.h"

#include "engine/render/KeptPicture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

namespace Engine {
namespace {

constexpr size_t MostQuads = 4096;
constexpr std::array<uint16_t, 6> QuadIndices{0, 1, 2, 2, 1, 3};

// Quads lie a step apart in depth, from the far plane towards the near one, and an opaque box marks its cover half a
// step behind itself: the box still passes there, everything before it fails, and rounding to the depth buffer's 24
// bits cannot blur the two.
constexpr float DepthStep = 0x1p-19f;
constexpr size_t MostDepths = (1 << 19) - 1;
// Room for the error of interpolating a box's coordinate across the screen, in pixels.
constexpr float CoverMargin = 1;
// A cover is taken once it has shown the same for this many frames before, not in every frame of an animation, nor
// in every other frame of a bar that fills a step at a time, as the loading screen's does: a take costs as much as
// a few frames laid in save.
constexpr int StandingFrames = 2;

constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 positionAndCoordinate;
layout(location = 1) in vec4 halfSizeAndRadii;
layout(location = 2) in vec2 borderAndSoftness;
layout(location = 3) in vec4 fillColor;
layout(location = 4) in vec4 edgeColor;
layout(location = 5) in float quadKind;
layout(location = 6) in float depth;
uniform vec2 screenSize;
out vec2 coordinate;
out vec4 color;
flat out vec4 shape;
flat out vec4 borderColor;
flat out vec3 style;

void main() {
    coordinate = positionAndCoordinate.zw;
    color = fillColor;
    shape = halfSizeAndRadii;
    borderColor = edgeColor;
    style = vec3(borderAndSoftness, quadKind);
    gl_Position = vec4((positionAndCoordinate.xy / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), depth, 1.0);
})";

// A program is built for each mix of kinds that a run holds, with BOXES, GLYPHS and PICTURES defined for those in it,
// so that no pixel pays for the branches of kinds its run lacks. The last kind present is taken without a test.
constexpr const char* FragmentSource = R"(
uniform sampler2D sprites;
uniform sampler2D glyphs;
in vec2 coordinate;
in vec4 color;
flat in vec4 shape;
flat in vec4 borderColor;
flat in vec3 style;
out vec4 result;

vec4 shaded() {
#ifdef BOXES
#if defined(GLYPHS) || defined(PICTURES)
    if (style.z < 0.5)
#endif
    {
        float radius = coordinate.y < 0.0 ? shape.z : shape.w;
        vec2 corner = abs(coordinate) - shape.xy + radius;
        float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
        float onBorder = style.x > 0.0 ? clamp(outside + style.x + 0.5, 0.0, 1.0) : 0.0;
        return mix(color, borderColor, onBorder) * smoothstep(0.0, 1.0, 0.5 - outside / style.y);
    }
#endif
#ifdef GLYPHS
#ifdef PICTURES
    if (style.z < 1.5)
#endif
    {
        return color * textureLod(glyphs, coordinate, 0.0).r;
    }
#endif
#ifdef PICTURES
    return color * texture(sprites, coordinate, -0.5);
#endif
}

void main() {
    result = shaded();
})";

constexpr const char* DepthVertexSource = R"(
layout(location = 0) in vec3 positionAndDepth;
uniform vec2 screenSize;

void main() {
    gl_Position = vec4((positionAndDepth.xy / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), positionAndDepth.z, 1.0);
})";

constexpr const char* DepthFragmentSource = R"(
out vec4 result;

void main() {
    result = vec4(0.0);
})";

// The kept picture was taken from a surface of the same size, so its texels lie where the frame's pixels do.
constexpr const char* LayInFragmentSource = R"(
uniform sampler2D kept;
out vec4 result;

void main() {
    result = texelFetch(kept, ivec2(gl_FragCoord.xy), 0);
})";

struct DepthVertex {
    glm::vec2 Position;
    float Depth;
};

void describe(GLuint location, GLint count, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(
        location, count, type, normalised, sizeof(QuadBatch::Vertex), reinterpret_cast<const void*>(offset));
}

void describeQuads(size_t firstQuad) {
    const size_t base = firstQuad * sizeof(QuadBatch::Quad);
    describe(0, 4, GL_FLOAT, false, base + offsetof(QuadBatch::Vertex, Position));
    describe(1, 4, GL_FLOAT, false, base + offsetof(QuadBatch::Vertex, HalfSize));
    describe(2, 2, GL_FLOAT, false, base + offsetof(QuadBatch::Vertex, Border));
    describe(3, 4, GL_UNSIGNED_BYTE, true, base + offsetof(QuadBatch::Vertex, Color));
    describe(4, 4, GL_UNSIGNED_BYTE, true, base + offsetof(QuadBatch::Vertex, BorderColor));
    describe(5, 1, GL_UNSIGNED_BYTE, false, base + offsetof(QuadBatch::Vertex, Kind));
    describe(6, 1, GL_FLOAT, false, base + offsetof(QuadBatch::Vertex, Depth));
}

GLint rounded(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

// The whole pixels that a clip lets through, whose centres are the points the shader is run at.
Rect scissorOf(const Rect& clip) {
    const GLint left = rounded(clip.X), top = rounded(clip.Y);
    const GLint right = std::max(left, rounded(clip.Right())), bottom = std::max(top, rounded(clip.Bottom()));
    return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
        static_cast<float>(bottom - top)};
}

void setScissor(const Rect& scissor) {
    glScissor(static_cast<GLint>(scissor.X), Screen::Height() - static_cast<GLint>(scissor.Bottom()),
        static_cast<GLint>(scissor.Width), static_cast<GLint>(scissor.Height));
}

float depthOf(size_t quad) {
    return 1 - static_cast<float>(quad + 1) * DepthStep;
}

bool isOpaque(Color32 color) {
    return color.A == 255;
}

uint8_t kindsOf(QuadBatch::Kind kind) {
    return static_cast<uint8_t>(1 << static_cast<int>(kind));
}

constexpr uint8_t EveryKind = 0b111;

uint64_t bitsOf(float one, float other = 0) {
    return static_cast<uint64_t>(std::bit_cast<uint32_t>(one)) << 32 | std::bit_cast<uint32_t>(other);
}

uint64_t bitsOf(glm::vec2 both) {
    return bitsOf(both.x, both.y);
}

bool isEmpty(const CoverPicture::Area& area) {
    return area[2] <= area[0] || area[3] <= area[1];
}

// The same pixels as the areas, each once: bands between the areas' tops and bottoms, with the runs that each band
// crosses, and a band that goes on as the one above it joined to it.
std::vector<CoverPicture::Area> disjoint(std::span<const CoverPicture::Area> areas) {
    std::vector<int> edges;
    for (const auto& [left, top, right, bottom] : areas)
        edges.insert(edges.end(), {top, bottom});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<CoverPicture::Area> pieces;
    size_t aboveFirst = 0;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band], bottom = edges[band + 1];
        std::vector<std::pair<int, int>> crossed;
        for (const auto& area : areas) {
            if (area[1] <= top && area[3] >= bottom)
                crossed.emplace_back(area[0], area[2]);
        }
        std::ranges::sort(crossed);
        std::vector<std::pair<int, int>> runs;
        for (const auto& [left, right] : crossed) {
            if (!runs.empty() && left <= runs.back().second)
                runs.back().second = std::max(runs.back().second, right);
            else
                runs.emplace_back(left, right);
        }
        const size_t above = pieces.size() - aboveFirst;
        const bool goesOn =
            above == runs.size() && above > 0 && pieces[aboveFirst][3] == top &&
            std::ranges::equal(runs, std::span(pieces).subspan(aboveFirst),
                [](const auto& run, const auto& piece) { return run.first == piece[0] && run.second == piece[2]; });
        if (goesOn) {
            for (size_t each = aboveFirst; each < pieces.size(); ++each)
                pieces[each][3] = bottom;
            continue;
        }
        aboveFirst = pieces.size();
        for (const auto& [left, right] : runs)
            pieces.push_back({left, top, right, bottom});
    }
    return pieces;
}

} // namespace

QuadBatch::QuadBatch()
    : depthShader(DepthVertexSource, DepthFragmentSource), layInShader(DepthVertexSource, LayInFragmentSource) {}

QuadBatch::~QuadBatch() = default;

void QuadBatch::Begin(const Options& options) {
    beginState();
    current = options;
    drawCalls = 0;
    programsUsed = 0;
    coveredArea = 0;
    laidInArea = 0;
    frameStart = earlyDrawings;
}

void QuadBatch::beginState() {
    if (vertexArray == 0) {
        createBuffers();
    }
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_CULL_FACE);
    glDepthRangef(0, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void QuadBatch::Prepare(Kind kind, bool skipCovered, Texture* texture) {
    beginState();
    Quad point{};
    for (Vertex& corner : point) {
        corner.Kind = kind;
    }
    quads = {point};
    runs = {
        {.Count = 1, .Clip = {0, 0, Screen::Size().x, Screen::Size().y}, .Texture = texture, .Kinds = kindsOf(kind)}};
    if (skipCovered) {
        covers = {{.Quad = 0}};
    }
    current = {.SkipCovered = skipCovered, .KeepCovered = false};
    draw(true);
    if (skipCovered) {
        // And the covers laid in from the kept picture.
        markCovers(std::array<CoverPicture::Area, 1>{});
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void QuadBatch::Add(const Quad& quad, const Rect& clip, Texture* texture) {
    if (runs.empty() || runs.back().Count == MostQuads || clip != runs.back().Clip ||
        (texture && runs.back().Texture && texture != runs.back().Texture) ||
        (current.FitPrograms && runs.back().Kinds != kindsOf(quad[0].Kind))) {
        runs.push_back({.First = quads.size(), .Clip = clip});
    }
    Run& run = runs.back();
    run.Texture = texture ? texture : run.Texture;
    run.Kinds |= kindsOf(quad[0].Kind);
    ++run.Count;
    quads.push_back(quad);
    if (current.SkipCovered) {
        addCovers(quad, scissorOf(clip));
    }
}

void QuadBatch::Flush() {
    draw(false);
}

void QuadBatch::End() {
    draw(true);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// What each cover's whole pixels show, whatever lies beneath it: its own box and every later quad that may be drawn
// over those pixels, each with how it is drawn, and what an early drawing may have changed in the glyphs' texture.
// Quads drawn before a cover lie beneath its opaque interior and show nowhere in it.
std::vector<CoverPicture::Cover> QuadBatch::stateOfCovers() const {
    // Each quad shades only pixels whose centres lie within its corners and its clip.
    std::vector<std::array<float, 4>> bounds(quads.size());
    std::vector<size_t> runOf(quads.size());
    for (size_t each = 0; each < runs.size(); ++each) {
        const Run& run = runs[each];
        const Rect scissor = scissorOf(run.Clip);
        for (size_t quad = run.First; quad < run.First + run.Count; ++quad) {
            std::array<float, 4> bound{scissor.X, scissor.Y, scissor.Right(), scissor.Bottom()};
            glm::vec2 least = quads[quad][0].Position, most = least;
            for (const Vertex& corner : quads[quad]) {
                least = glm::min(least, corner.Position);
                most = glm::max(most, corner.Position);
            }
            bounds[quad] = {std::max(bound[0], least.x), std::max(bound[1], least.y), std::min(bound[2], most.x),
                std::min(bound[3], most.y)};
            runOf[quad] = each;
        }
    }
    std::vector<CoverPicture::Cover> states;
    for (const Cover& cover : covers) {
        const CoverPicture::Area pixels{static_cast<int>(std::ceil(cover.TopLeft.x)),
            static_cast<int>(std::ceil(cover.TopLeft.y)), static_cast<int>(std::floor(cover.BottomRight.x)),
            static_cast<int>(std::floor(cover.BottomRight.y))};
        if (isEmpty(pixels)) {
            states.emplace_back();
            continue;
        }
        std::vector<uint64_t> state{earlyDrawings, current.FitPrograms};
        for (size_t quad = cover.Quad; quad < quads.size(); ++quad) {
            const auto& [left, top, right, bottom] = bounds[quad];
            if (quad != cover.Quad &&
                !(left < static_cast<float>(pixels[2]) && right > static_cast<float>(pixels[0]) &&
                    top < static_cast<float>(pixels[3]) && bottom > static_cast<float>(pixels[1]))) {
                continue;
            }
            for (const Vertex& corner : quads[quad]) {
                state.insert(state.end(), {bitsOf(corner.Position), bitsOf(corner.Coordinate), bitsOf(corner.HalfSize),
                                              bitsOf(corner.Radii), bitsOf(corner.Border, corner.Softness),
                                              static_cast<uint64_t>(std::bit_cast<uint32_t>(corner.Color)) << 32 |
                                                  std::bit_cast<uint32_t>(corner.BorderColor),
                                              static_cast<uint64_t>(corner.Kind)});
            }
            const Run& run = runs[runOf[quad]];
            const Texture& texture = run.Texture ? *run.Texture : *Texture::White();
            state.insert(state.end(), {bitsOf(run.Clip.X, run.Clip.Y), bitsOf(run.Clip.Width, run.Clip.Height),
                                          std::bit_cast<uintptr_t>(&texture), texture.Version(), run.Kinds});
        }
        states.push_back({pixels, std::move(state)});
    }
    return states;
}

void QuadBatch::draw(bool last) {
    if (!last) {
        ++earlyDrawings;
    }
    if (quads.empty()) {
        return;
    }
    const bool skipping = current.SkipCovered && !covers.empty() && quads.size() <= MostDepths;
    for (size_t each = 0; each < quads.size(); ++each) {
        for (Vertex& corner : quads[each]) {
            corner.Depth = depthOf(each);
        }
    }
    // Drawn at once, in the frame's last drawing, what the covers show depends on the quads alone.
    const bool keeping =
        skipping && last && earlyDrawings == frameStart && current.KeepCovered && KeptPicture::SuitsBoundSurface();
    std::vector<CoverPicture::Cover> shown;
    // For each cover, how many frames before this one showed the same.
    std::vector<int> stood;
    std::vector<CoverPicture::Area> laidIn, standing;
    if (keeping) {
        shown = stateOfCovers();
        stood.assign(shown.size(), 0);
        for (size_t each = 0; each < covers.size(); ++each) {
            const CoverPicture::Cover& cover = shown[each];
            if (isEmpty(cover.Pixels)) {
                continue;
            }
            if (const auto seen = std::ranges::find(lastSeen, cover); seen != lastSeen.end()) {
                stood[each] = lastStood[static_cast<size_t>(seen - lastSeen.begin())] + 1;
            }
            if (kept.Holds(cover)) {
                laidIn.push_back(cover.Pixels);
                covers[each].LaidIn = true;
            } else if (stood[each] >= StandingFrames) {
                standing.push_back(cover.Pixels);
            }
        }
    }
    glEnable(GL_SCISSOR_TEST);
    if (skipping) {
        markCovers(disjoint(laidIn));
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }

    glEnable(GL_BLEND);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    Shader* inUse = nullptr;
    for (const Run& run : runs) {
        const uint8_t kinds = current.FitPrograms ? run.Kinds : EveryKind;
        programsUsed |= 1u << kinds;
        Shader& program = programFor(kinds);
        if (&program != inUse) {
            inUse = &program;
            program.Use();
            program.Set("screenSize", Screen::Size());
            program.Set("sprites", SpriteUnit);
            program.Set("glyphs", GlyphUnit);
        }
        (run.Texture ? *run.Texture : *Texture::White()).Bind(SpriteUnit);
        setScissor(scissorOf(run.Clip));
        describeQuads(run.First);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.Count * QuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls;
    }
    glDisable(GL_DEPTH_TEST);
    if (keeping) {
        kept.Take(standing, shown);
        lastSeen.clear();
        lastStood.clear();
        for (size_t each = 0; each < shown.size(); ++each) {
            if (!isEmpty(shown[each].Pixels)) {
                lastSeen.push_back(std::move(shown[each]));
                lastStood.push_back(stood[each]);
            }
        }
    }
    quads.clear();
    runs.clear();
    covers.clear();
}

Shader& QuadBatch::programFor(uint8_t kinds) {
    std::unique_ptr<Shader>& program = programs.at(kinds);
    if (!program) {
        std::string defines;
        for (const auto& [kind, name] :
            {std::pair{Kind::Box, "BOXES"}, {Kind::Glyph, "GLYPHS"}, {Kind::Sprite, "PICTURES"}}) {
            if (kinds & kindsOf(kind)) {
                defines += std::string("#define ") + name + "\n";
            }
        }
        program = std::make_unique<Shader>(VertexSource, defines + FragmentSource);
    }
    return *program;
}

// Within a box's rectangle less its edge softness and its border, a fill that is opaque at both ends stays exactly
// opaque, since the shader's edge factor and its border mix are exactly one and zero there; only the corners'
// curves are cut off, so the cover is a cross: each arm is the rectangle less the radius along one axis.
void QuadBatch::addCovers(const Quad& quad, const Rect& scissor) {
    const Vertex& topLeft = quad[0];
    const Vertex& bottomRight = quad[3];
    const bool upright = topLeft.Position.y == quad[1].Position.y && topLeft.Position.x == quad[2].Position.x &&
                         bottomRight.Position.x > topLeft.Position.x && bottomRight.Position.y > topLeft.Position.y;
    if (topLeft.Kind != Kind::Box || !isOpaque(topLeft.Color) || !isOpaque(quad[2].Color) || !upright) {
        return;
    }
    // The box's coordinate runs with the screen's, a pixel for a pixel, from its centre.
    const glm::vec2 span = bottomRight.Position - topLeft.Position;
    const glm::vec2 reach = bottomRight.Coordinate - topLeft.Coordinate;
    if (std::abs(span.x - reach.x) > 0.01f || std::abs(span.y - reach.y) > 0.01f) {
        return;
    }
    const glm::vec2 centre = (topLeft.Position + bottomRight.Position) / 2.0f;
    const float edge = std::max(topLeft.Softness / 2, topLeft.Border > 0 ? topLeft.Border + 0.5f : 0.0f) + CoverMargin;
    const float radius = std::max(topLeft.Radii.x, topLeft.Radii.y);
    const auto add = [&](glm::vec2 inset) {
        const glm::vec2 half = topLeft.HalfSize - inset;
        const Rect area = Rect{centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y}.Intersection(scissor);
        if (half.x > 0 && half.y > 0 && !area.IsEmpty() && std::isfinite(area.Width) && std::isfinite(area.Height)) {
            covers.push_back({area.Position(), {area.Right(), area.Bottom()}, quads.size() - 1});
        }
    };
    add({edge, edge + radius});
    if (radius > 0) {
        add({edge + radius, edge});
    }
}

// Writes each cover's depth, so that the colour pass skips what lies beneath it, and lays in the covers that the
// kept picture holds, in the same drawing.
void QuadBatch::markCovers(std::span<const CoverPicture::Area> laidIn) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(1);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);

    std::vector<DepthVertex> corners;
    corners.reserve((covers.size() + laidIn.size()) * 4);
    size_t marked = 0;
    for (const Cover& cover : covers) {
        coveredArea += (cover.BottomRight.x - cover.TopLeft.x) * (cover.BottomRight.y - cover.TopLeft.y);
        if (cover.LaidIn) {
            continue;
        }
        ++marked;
        const float depth = depthOf(cover.Quad) + DepthStep / 2;
        corners.push_back({cover.TopLeft, depth});
        corners.push_back({{cover.BottomRight.x, cover.TopLeft.y}, depth});
        corners.push_back({{cover.TopLeft.x, cover.BottomRight.y}, depth});
        corners.push_back({cover.BottomRight, depth});
    }
    for (const auto& [left, top, right, bottom] : laidIn) {
        laidInArea += (right - left) * (bottom - top);
        const auto corner = [](int x, int y) {
            return DepthVertex{{static_cast<float>(x), static_cast<float>(y)}, -1};
        };
        corners.insert(
            corners.end(), {corner(left, top), corner(right, top), corner(left, bottom), corner(right, bottom)});
    }
    glBindVertexArray(depthArray);
    glBindBuffer(GL_ARRAY_BUFFER, depthBuffer);
    glBufferData(
        GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(DepthVertex)), corners.data(), GL_STREAM_DRAW);
    const auto drawAreas = [&](Shader& shader, size_t from, size_t areas) {
        shader.Use();
        shader.Set("screenSize", Screen::Size());
        shader.Set("kept", CoverUnit);
        for (size_t first = from; first < from + areas; first += MostQuads) {
            const size_t count = std::min(MostQuads, from + areas - first);
            glVertexAttribPointer(0, 3, GL_FLOAT, false, sizeof(DepthVertex),
                reinterpret_cast<const void*>(first * 4 * sizeof(DepthVertex)));
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
            ++drawCalls;
        }
    };
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawAreas(depthShader, 0, marked);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (!laidIn.empty()) {
        // The pieces laid in do not overlap, and nothing lies nearer.
        glDepthFunc(GL_ALWAYS);
        kept.Bind(CoverUnit);
        drawAreas(layInShader, marked, laidIn.size());
        glDepthFunc(GL_LESS);
    }
    glEnable(GL_SCISSOR_TEST);
}

void QuadBatch::createBuffers() {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);

    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < MostQuads; ++quad) {
        for (const uint16_t corner : QuadIndices) {
            indices.push_back(static_cast<uint16_t>(quad * std::tuple_size_v<Quad> + corner));
        }
    }
    GLuint indexBuffer = 0;
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
        GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describeQuads(0);

    glGenVertexArrays(1, &depthArray);
    glBindVertexArray(depthArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glGenBuffers(1, &depthBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, depthBuffer);
    glEnableVertexAttribArray(0);
}

} // namespace Engine
