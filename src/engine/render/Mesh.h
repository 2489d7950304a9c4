#pragma once

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The element lists of a mesh. Colors, UV and UV2 hold one entry a vertex, or are empty when unused.
struct MeshData {
    std::vector<glm::vec3> Vertices;
    std::vector<Color> Colors;
    std::vector<glm::vec2> UV;
    std::vector<glm::vec2> UV2;
    // Three vertex indices a triangle, clockwise as seen from its front.
    std::vector<int32_t> Triangles;

    // Keeps the lists' memory.
    void Clear();
};

// Triangles to draw and to cast rays against. They go to the graphics card at the first draw after a change. After
// that a mesh keeps only what rays are cast against: its vertices and triangles, or nothing if it is only drawn.
class Mesh {
public:
    // The vertex inputs' locations in a shader.
    enum Attribute : unsigned { PositionInput, NormalInput, ColorInput, UvInput, Uv2Input };
    enum class Use { Drawn, DrawnAndRaycast };

    std::string Name;

    explicit Mesh(std::string name = {}, Use use = Use::DrawnAndRaycast);
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    // Copies the lists and drops the normals. Throws std::invalid_argument if the lists do not agree.
    void Set(const MeshData& lists);
    void Clear();
    // Gives the mesh normals, smoothed over shared vertices. They are worked out when first read or drawn. Throws
    // std::logic_error once the mesh has been drawn without them, as its colours and texture coordinates are gone.
    void RecalculateNormals();

    // Once drawn, empty for a mesh that is only drawn, and without colours and texture coordinates for the others.
    const MeshData& Data() const { return data; }
    const std::vector<glm::vec3>& Normals() const;
    const Engine::Bounds& Bounds() const { return bounds; }
    bool IsEmpty() const { return indexCount == 0; }
    // Changes whenever the mesh does.
    uint64_t Version() const { return version; }
    size_t TriangleCount() const { return indexCount / 3; }

    // The distance to the nearest triangle along the ray. Throws std::logic_error for a mesh that is only drawn.
    std::optional<float> Raycast(const Ray& ray) const;

    // Only while drawing, with a shader in use. Draws the triangles from the first, as many as asked for and there are.
    void Draw(size_t firstTriangle = 0, size_t triangleCount = SIZE_MAX);

private:
    void upload();

    Use use;
    MeshData data;
    size_t indexCount = 0;
    Engine::Bounds bounds;
    bool hasNormals = false;
    // Only the graphics card has the lists that rays are not cast against.
    bool released = false;
    mutable std::vector<glm::vec3> normals;
    bool changed = true;
    uint64_t version;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

} // namespace Engine
