#include "engine/canvas/QuadBatch.h"

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>

namespace Engine {
namespace {

constexpr size_t MostQuads = 4096;
constexpr std::array<uint16_t, 6> QuadIndices{0, 1, 2, 2, 1, 3};

constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 positionAndCoordinate;
layout(location = 1) in vec4 halfSizeAndRadii;
layout(location = 2) in vec2 borderAndSoftness;
layout(location = 3) in vec4 fillColor;
layout(location = 4) in vec4 edgeColor;
layout(location = 5) in float quadKind;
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
    gl_Position = vec4((positionAndCoordinate.xy / screenSize * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

constexpr const char* FragmentSource = R"(
uniform sampler2D sprites;
uniform sampler2D glyphs;
in vec2 coordinate;
in vec4 color;
flat in vec4 shape;
flat in vec4 borderColor;
flat in vec3 style;
out vec4 result;

void main() {
    if (style.z < 0.5) {
        float radius = coordinate.y < 0.0 ? shape.z : shape.w;
        vec2 corner = abs(coordinate) - shape.xy + radius;
        float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
        float onBorder = style.x > 0.0 ? clamp(outside + style.x + 0.5, 0.0, 1.0) : 0.0;
        result = mix(color, borderColor, onBorder) * smoothstep(0.0, 1.0, 0.5 - outside / style.y);
    } else if (style.z < 1.5) {
        result = color * textureLod(glyphs, coordinate, 0.0).r;
    } else {
        result = color * texture(sprites, coordinate, -0.5);
    }
})";

void describe(GLuint location, GLint count, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(
        location, count, type, normalised, sizeof(QuadBatch::Vertex), reinterpret_cast<const void*>(offset));
}

GLint rounded(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

} // namespace

QuadBatch::QuadBatch() : shader(VertexSource, FragmentSource) {}

void QuadBatch::Begin() {
    if (vertexArray == 0) {
        createBuffers();
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader.Use();
    shader.Set("screenSize", Screen::Size());
    shader.Set("sprites", SpriteUnit);
    shader.Set("glyphs", GlyphUnit);
    drawCalls = 0;
}

void QuadBatch::Add(const Quad& quad, const Rect& clip, Texture* texture) {
    if (quads.size() == MostQuads || clip != currentClip || (texture && currentTexture && texture != currentTexture)) {
        Flush();
    }
    currentClip = clip;
    currentTexture = texture ? texture : currentTexture;
    quads.push_back(quad);
}

void QuadBatch::Flush() {
    if (quads.empty()) {
        return;
    }
    (currentTexture ? *currentTexture : *Texture::White()).Bind(SpriteUnit);
    const GLint left = rounded(currentClip.X);
    const GLint bottom = rounded(currentClip.Bottom());
    glScissor(left, Screen::Height() - bottom, rounded(currentClip.Right()) - left, bottom - rounded(currentClip.Y));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * QuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    quads.clear();
    currentTexture = nullptr;
    ++drawCalls;
}

void QuadBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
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
    describe(0, 4, GL_FLOAT, false, offsetof(Vertex, Position));
    describe(1, 4, GL_FLOAT, false, offsetof(Vertex, HalfSize));
    describe(2, 2, GL_FLOAT, false, offsetof(Vertex, Border));
    describe(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, Color));
    describe(4, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, BorderColor));
    describe(5, 1, GL_UNSIGNED_BYTE, false, offsetof(Vertex, Kind));
}

} // namespace Engine
