/*
 * Joins a material's shader sources with the declarations they share, and turns its settings into
 * GL state before a draw. The constructors all end in the one that takes two full stages. The
 * setters store uniforms by name and renew the version, which AddState lists with the public
 * fields and the textures, so that a caller can compare two lists to see whether the look changed.
 * Apply sets everything up, and ResetState puts part of it back.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture.h"
#include "engine/render/Version.h"

#include <GLES3/gl3.h>

namespace Engine {

namespace {

constexpr const char* SharedUniforms = R"(
uniform mat4 uViewProjection, uModel;
uniform vec3 uCameraPosition;
uniform float uTime;
)";

// The locations are those of Mesh::Attribute.
constexpr const char* VertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;
)";

constexpr const char* FragmentOutput = "out vec4 fragColor;\n";

// The extra statements run after gl_Position is set, so they can read world and adjust any output.
std::string standardVertexStage(const Material::VertexExtras& extras) {
    return extras.Declarations + R"(
out vec3 vWorld, vNormal;
out vec4 vColor;
out vec2 vUv, vUv2;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormal;
    vColor = aColor;
    vUv = aUv;
    vUv2 = aUv2;
    gl_Position = uViewProjection * world;
)" + extras.Statements +
           "}\n";
}

// Names and types must match the outputs of standardVertexStage, or the program does not link.
constexpr const char* StandardFragmentInputs = R"(
in vec3 vWorld, vNormal;
in vec4 vColor;
in vec2 vUv, vUv2;
)";

void setEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace

Material::Material(const std::string& fragmentSource) : Material(VertexExtras{}, fragmentSource) {}

Material::Material(const VertexExtras& extras, const std::string& fragmentSource)
    : Material(standardVertexStage(extras), StandardFragmentInputs + fragmentSource) {}

// The inner brackets make a std::string first, since two plain character pointers cannot be added.
Material::Material(const std::string& vertexSource, const std::string& fragmentSource)
    : shader(SharedUniforms + (VertexInputs + vertexSource), SharedUniforms + (FragmentOutput + fragmentSource)),
      version(NewVersion()) {}

void Material::SetTexture(const std::string& uniform, std::shared_ptr<Texture> texture) {
    textures[uniform] = std::move(texture);
    version = NewVersion();
}

// Null means either that nothing was set or that null was set.
std::shared_ptr<Texture> Material::GetTexture(const std::string& uniform) const {
    const auto found = textures.find(uniform);
    return found != textures.end() ? found->second : nullptr;
}

void Material::SetFloat(const std::string& uniform, float value) {
    floats[uniform] = value;
    version = NewVersion();
}

void Material::SetVector(const std::string& uniform, glm::vec4 value) {
    vectors[uniform] = value;
    version = NewVersion();
}

void Material::AddState(std::vector<uint64_t>& state) const {
    // Callers change the public fields directly, without a new version, so each is listed here.
    // Floats and vectors need no entry: their setters renew the version.
    state.insert(state.end(), {reinterpret_cast<uintptr_t>(this), version, static_cast<uint64_t>(Blend), DepthTest,
                                  DepthWrite, OnlyWhereEmpty, CullBackFaces, static_cast<uint64_t>(Order)});
    for (const auto& [uniform, texture] : textures) {
        const Texture& shown = texture ? *texture : *Texture::White();
        // The texture's own version shows a change inside it that leaves the pointer the same.
        state.insert(state.end(), {reinterpret_cast<uintptr_t>(&shown), shown.Version()});
    }
}

Shader& Material::Apply() {
    setEnabled(GL_BLEND, Blend != BlendMode::Opaque);
    // Colour arrives premultiplied, so it is not scaled by alpha here. For Alpha, 0.3 at alpha 0.5
    // over 0.8 gives 0.3 + 0.8 * 0.5 = 0.7; Additive gives the plain sum.
    glBlendFunc(GL_ONE, Blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Comes first, so it overrides DepthTest and DepthWrite.
    if (OnlyWhereEmpty) {
        // At the far plane, where only the cleared depth lies.
        glDepthFunc(GL_LEQUAL);
        glDepthRangef(1, 1);
        glDepthMask(GL_FALSE);
    } else if (DepthTest) {
        glDepthFunc(GL_LEQUAL);
        glDepthRangef(0, 1);
        glDepthMask(DepthWrite);
    } else {
        // At the near plane, where only the areas marked hidden lie, so that they stay untouched.
        glDepthFunc(GL_LESS);
        // Depth testing stays on even without DepthTest. Each fragment has depth 0: 0 < 0 fails in
        // hidden areas, while 0 < 0.4 passes over something already drawn.
        glDepthRangef(0, 0);
        glDepthMask(GL_FALSE);
    }
    setEnabled(GL_CULL_FACE, CullBackFaces);
    glFrontFace(GL_CW);

    shader.Use();
    int unit = 0;
    for (const auto& [uniform, texture] : textures) {
        (texture ? texture : Texture::White())->Bind(unit);
        // The sampler gets the unit just bound, and only then does the count move on.
        shader.Set(uniform, unit++);
    }
    for (const auto& [uniform, value] : floats)
        shader.Set(uniform, value);
    for (const auto& [uniform, value] : vectors)
        shader.Set(uniform, value);
    // The shared uniforms, such as uModel, are still the caller's to set.
    return shader;
}

// Blending, the depth mask and the depth function stay as the last Apply left them. Without the
// range reset, later drawing could stay pinned to one depth.
void Material::ResetState() {
    glDisable(GL_DEPTH_TEST);
    glDepthRangef(0, 1);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

} // namespace Engine
