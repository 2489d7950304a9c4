#pragma once

#include "engine/render/Shader.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture;

// Alpha expects the shader to give premultiplied colour, as textures do.
enum class BlendMode { Opaque, Alpha, Additive };

// How a mesh is drawn: a shader, its inputs and the drawing state.
//
// Both stages can read   mat4 uViewProjection, uModel;  vec3 uCameraPosition;  float uTime (unscaled seconds).
// The vertex stage has   vec3 aPosition, aNormal;  vec4 aColor;  vec2 aUv, aUv2.
// The fragment stage writes   vec4 fragColor.
// None of these is declared in the sources.
class Material {
public:
    BlendMode Blend = BlendMode::Opaque;
    bool DepthTest = true;
    bool DepthWrite = true;
    // Draws only where nothing has been drawn since the surface was cleared, whatever the depth test says: a background
    // drawn after what covers it costs nothing there.
    bool OnlyWhereEmpty = false;
    bool CullBackFaces = false;
    // Lower orders draw first. Within one order, blended things draw from far to near.
    int Order = 0;
    // What it draws changes with nothing but the camera, its meshes and its own settings: its shader reads no time.
    // Frames keep a picture of the opaque things drawn before the first that is not opaque, and shade again only
    // those that are not still, where they showed, until any of them changes in another way than by the clock. So the
    // clock may change the colours of an opaque material, never where its triangles lie. Still things drawn later that
    // leave the depth as it is go into the picture too, wherever no triangle of a thing that is not still lies beneath
    // or between them, and are drawn again each frame only where one does; a shader that is not still must therefore
    // never discard, so that its triangles cover what they touch.
    bool Still = false;

    // With the standard vertex stage, which passes on  vec3 vWorld, vNormal;  vec4 vColor;  vec2 vUv, vUv2
    // (these too need no declaration).
    explicit Material(const std::string& fragmentSource);
    // The same, with more of the vertex stage: declarations before its main, and statements at the end of it.
    struct VertexExtras {
        std::string Declarations;
        std::string Statements;
    };
    Material(const VertexExtras& extras, const std::string& fragmentSource);
    Material(const std::string& vertexSource, const std::string& fragmentSource);

    // A null texture samples as white.
    void SetTexture(const std::string& uniform, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(const std::string& uniform) const;
    void SetFloat(const std::string& uniform, float value);
    void SetVector(const std::string& uniform, glm::vec4 value);
    // Adds what its look depends on: its settings and its textures as they stand.
    void AddState(std::vector<uint64_t>& state) const;

    // Only while drawing. Sets the state and this material's own uniforms.
    Shader& Apply();
    // Turns depth testing and face culling off again.
    static void ResetState();

private:
    Shader shader;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> vectors;
    uint64_t version;
};

} // namespace Engine
