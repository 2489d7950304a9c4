#pragma once

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

#include <glm/vec2.hpp>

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

// Triangles to draw and to cast rays against. They go to the graphics card at the first draw after a change.
class Mesh {
public:
    // The vertex inputs' locations in a shader.
    enum Attribute : unsigned { PositionInput, NormalInput, ColorInput, UvInput, Uv2Input };

    std::string Name;

    explicit Mesh(std::string name = {});
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    // Copies the lists and drops the normals. Throws std::invalid_argument if the lists do not agree.
    void Set(const MeshData& lists);
    void Clear();
    // Gives the mesh normals, smoothed over shared vertices. They are worked out when first read or drawn.
    void RecalculateNormals();

    const MeshData& Data() const { return data; }
    const std::vector<glm::vec3>& Normals() const;
    const Engine::Bounds& Bounds() const { return bounds; }
    bool IsEmpty() const { return data.Triangles.empty(); }

    // The distance to the nearest triangle along the ray.
    std::optional<float> Raycast(const Ray& ray) const;

    // Only while drawing, with a shader in use.
    void Draw();

private:
    void upload();

    MeshData data;
    Engine::Bounds bounds;
    bool hasNormals = false;
    mutable std::vector<glm::vec3> normals;
    bool changed = true;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
};

} // namespace Engine
