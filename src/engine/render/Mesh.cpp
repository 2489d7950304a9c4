/*
 * Holds a mesh's lists in memory until a draw needs them, then packs them into one vertex buffer
 * and one index buffer. Set replaces the lists and raises the changed flag, and the next Draw sees
 * it and runs upload, which gives up the lists no ray needs. Normals are therefore asked for after
 * Set and before that Draw. The bounds and the index count are stored apart from the lists, so
 * they still answer after the release.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Display.h"
#include "engine/render/Version.h"

#include <GLES3/gl3.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Engine {

namespace {

// Normals and Raycast index the vertices unchecked and rely on this test. With 4 vertices, an
// index of 4 fails, and so does -1, which becomes 4294967295.
bool listsAgree(const MeshData& lists) {
    const size_t count = lists.Vertices.size();
    for (const size_t size : {lists.Colors.size(), lists.UV.size(), lists.UV2.size()}) {
        if (size != 0 && size != count)
            return false;
    }
    // A negative index turns into a huge one.
    uint32_t highest = 0;
    for (const int32_t index : lists.Triangles)
        highest = std::max(highest, static_cast<uint32_t>(index));
    // With no triangles, highest stays 0, which is not below a count of 0, so without the separate
    // test an empty mesh would be refused and Clear would throw.
    return lists.Triangles.size() % 3 == 0 && (lists.Triangles.empty() || highest < count);
}

Bounds boundsOf(const std::vector<glm::vec3>& vertices) {
    if (vertices.empty())
        return {};
    // Starting from a vertex keeps the origin out of the box: x values of 5 and 8 give 5 to 8, not
    // 0 to 8.
    Bounds bounds{vertices.front(), vertices.front()};
    for (const glm::vec3& vertex : vertices)
        bounds = {glm::min(bounds.Min, vertex), glm::max(bounds.Max, vertex)};
    return bounds;
}

// One of the lists that lie end to end in the vertex buffer.
struct Stream {
    Mesh::Attribute Input;
    int Components;
    std::span<const std::byte> Bytes;

    // A vec3 of 12 bytes gives 3 components. The span only points into the list, which must stay
    // alive and unresized while the stream is used.
    template <typename Element>
    Stream(Mesh::Attribute input, const std::vector<Element>& list)
        : Input(input), Components(sizeof(Element) / sizeof(float)), Bytes(std::as_bytes(std::span(list))) {}
};

} // namespace

void MeshData::Clear() {
    Vertices.clear();
    Colors.clear();
    UV.clear();
    UV2.clear();
    Triangles.clear();
}

Mesh::Mesh(std::string name, Use use) : Name(std::move(name)), use(use), version(NewVersion()) {}

Mesh::~Mesh() {
    // The three GL names are made together in the first Draw, so a zero vertexArray means there
    // are no buffers either.
    if (!vertexArray || !Display::HasContext())
        return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void Mesh::Set(const MeshData& lists) {
    // Checked before anything is assigned, so a throw leaves the mesh as it was.
    if (!listsAgree(lists))
        throw std::invalid_argument("The lists of the mesh \"" + Name + "\" do not agree");
    data = lists;
    indexCount = data.Triangles.size();
    bounds = boundsOf(data.Vertices);
    hasNormals = false;
    normals.clear();
    released = false;
    changed = true;
    version = NewVersion();
}

void Mesh::Clear() {
    Set({});
}

void Mesh::RecalculateNormals() {
    if (released)
        throw std::logic_error("The lists of the mesh \"" + Name + "\" are on the graphics card alone");
    hasNormals = true;
    changed = true;
    version = NewVersion();
}

const std::vector<glm::vec3>& Mesh::Normals() const {
    // Empty normals with the flag set mean not yet worked out. After an upload they are rebuilt
    // from the vertices if those were kept; a mesh that is only drawn then gives an empty list.
    if (!hasNormals || !normals.empty())
        return normals;

    normals.assign(data.Vertices.size(), glm::vec3(0));
    for (size_t i = 0; i < data.Triangles.size(); i += 3) {
        const int32_t a = data.Triangles[i], b = data.Triangles[i + 1], c = data.Triangles[i + 2];
        // The cross product is left at its length of twice the triangle's area, so larger faces
        // weigh more: areas of 0.5 and 2 add lengths of 1 and 4.
        const glm::vec3 face = glm::cross(data.Vertices[b] - data.Vertices[a], data.Vertices[c] - data.Vertices[a]);
        for (const int32_t corner : {a, b, c})
            normals[corner] += face;
    }
    // A vertex in no triangle, or whose faces cancel out, has a zero sum that cannot be
    // normalized, so it points up.
    for (glm::vec3& normal : normals)
        normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : glm::vec3(0, 1, 0);
    return normals;
}

std::optional<float> Mesh::Raycast(const Ray& ray) const {
    // Thrown even before the first draw, so the answer does not depend on whether the lists have
    // been released yet.
    if (use != Use::DrawnAndRaycast)
        throw std::logic_error("No ray is cast against the mesh \"" + Name + "\"");
    if (IsEmpty() || !bounds.IsHitBy(ray))
        return std::nullopt;

    std::optional<float> nearest;
    const auto corner = [&](size_t i) { return data.Vertices[data.Triangles[i]]; };
    for (size_t i = 0; i < data.Triangles.size(); i += 3) {
        const auto distance = ray.DistanceToTriangle(corner(i), corner(i + 1), corner(i + 2));
        if (distance && (!nearest || *distance < *nearest))
            nearest = distance;
    }
    return nearest;
}

void Mesh::Draw(size_t firstTriangle, size_t triangleCount) {
    if (!vertexArray) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
    }
    // Bound before upload, whose attribute pointers and index buffer binding are recorded in this
    // vertex array.
    glBindVertexArray(vertexArray);
    if (changed)
        upload();

    // What the shader reads where a list is unused.
    glVertexAttrib3f(NormalInput, 0, 1, 0);
    glVertexAttrib4f(ColorInput, 1, 1, 1, 1);
    // Clamped by subtraction, as adding to SIZE_MAX would wrap. Of 10 triangles, starting at 8
    // draws 2, from byte 96; starting at 12 draws none.
    const size_t first = std::min(firstTriangle, TriangleCount());
    const size_t count = std::min(triangleCount, TriangleCount() - first);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 3), GL_UNSIGNED_INT,
        reinterpret_cast<void*>(first * 3 * sizeof(int32_t)));
    glBindVertexArray(0);
}

void Mesh::upload() {
    const Stream streams[] = {{PositionInput, data.Vertices}, {NormalInput, Normals()}, {ColorInput, data.Colors},
        {UvInput, data.UV}, {Uv2Input, data.UV2}};
    GLsizeiptr total = 0;
    for (const Stream& stream : streams)
        total += std::ssize(stream.Bytes);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, total, nullptr, GL_STATIC_DRAW);
    // Four vertices with normals and UV put positions at byte 0, normals at 48 and UV at 96, 128
    // bytes in all.
    GLintptr offset = 0;
    for (const Stream& stream : streams) {
        if (stream.Bytes.empty()) {
            // An earlier upload may have enabled this input; disabled, it reads the constant that
            // Draw sets.
            glDisableVertexAttribArray(stream.Input);
            continue;
        }
        glBufferSubData(GL_ARRAY_BUFFER, offset, std::ssize(stream.Bytes), stream.Bytes.data());
        glVertexAttribPointer(stream.Input, stream.Components, GL_FLOAT, GL_FALSE, 0, reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(stream.Input);
        offset += std::ssize(stream.Bytes);
    }

    const auto indices = std::as_bytes(std::span(data.Triangles));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STATIC_DRAW);

    // The graphics card has its own copy, and an island's worth is tens of megabytes. Normals can be worked out again.
    normals = std::vector<glm::vec3>();
    // Assigning fresh lists frees the memory, which clear() would keep. It has to follow the
    // buffer calls, as the streams point into these lists.
    if (use == Use::Drawn)
        data = {};
    else
        data = {.Vertices = std::move(data.Vertices), .Triangles = std::move(data.Triangles)};
    released = true;
    changed = false;
}

} // namespace Engine
