#include "view/world/mesh/TerrainMaterials.h"

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace Game {
namespace {

// The sheet has no gutters, so a texture wraps by hand and keeps a texel's distance from its neighbours.
const std::string SheetSource = R"(
uniform sampler2D uSheet;
const float RepeatLength = 26.0;

float detailLevel(vec2 ground) {
    vec2 texels = fwidth(ground) / RepeatLength * float(textureSize(uSheet, 0).x) / 4.0;
    return clamp(log2(max(texels.x, texels.y)) - 0.4, 0.0, 3.0);
}

vec3 terrainColor(float code, vec2 ground, float level) {
    float id = floor(code * 16.0);
    float margin = exp2(ceil(level)) * 2.0 / float(textureSize(uSheet, 0).x);
    vec2 inside = clamp(fract(vec2(ground.x, -ground.y) / RepeatLength), margin, 1.0 - margin);
    return textureLod(uSheet, (vec2(mod(id, 4.0), floor(id / 4.0)) + inside) / 4.0, level).rgb;
}
)";

const std::string GridSource = R"(
const vec2 GridPeriod = vec2(17.320507, 30.0);

float tileTone(vec2 center) {
    return fract(sin(dot(round(center / GridPeriod * 2.0), vec2(12.9898, 78.233))) * 437.585);
}

vec2 tileCenter(vec2 ground) {
    vec2 even = round(ground / GridPeriod) * GridPeriod;
    vec2 odd = (floor(ground / GridPeriod) + 0.5) * GridPeriod;
    return distance(ground, even) < distance(ground, odd) ? even : odd;
}

// 0 at a tile's centre and 1 on its rim.
float towardRim(vec2 fromCenter) {
    vec2 offset = abs(fromCenter);
    return max(offset.x, dot(offset, vec2(0.5, 0.8660254))) / 8.660254;
}
)";

// Each tile gets a tone of its own and a faint rim, so that the grid can be read on open ground. Banks that face the
// light, from the upper left, are brighter.
const std::string LandShadeSource = R"(
float tileShade(vec2 ground) {
    vec2 center = tileCenter(ground);
    return mix(0.975 + 0.06 * tileTone(center), 0.93, smoothstep(0.93, 1.0, towardRim(ground - center)));
}

vec4 shaded(vec3 color, vec2 ground) {
    float light = 1.0 + 0.45 * dot(vNormal.xz, vec2(-0.6, 0.8));
    return vec4(color * tileShade(ground) * light, 1.0);
}
)";

// Where tiles meet, two terrains blend along an edge, weighted by the alpha channel, and three at a corner, weighted
// by the green, blue and alpha channels.
const std::string LandSource = R"(
void main() {
    vec2 ground = vUv * 10.0;
    float level = detailLevel(ground);
    vec3 color = terrainColor(vColor.r, ground, level);
#if BLEND == 3
    if (vUv2.x < 0.99) {
        vec3 weights = vColor.gba * vColor.gba * vColor.gba;
        color = color * weights.x + terrainColor(vUv2.x, ground, level) * weights.y
            + terrainColor(vUv2.y, ground, level) * weights.z;
        color /= weights.x + weights.y + weights.z;
    } else
#endif
#if BLEND >= 2
    if (vColor.g < 0.99) {
        vec2 weights = vec2(1.0 - vColor.a, vColor.a);
        weights *= weights * weights;
        color = mix(color, terrainColor(vColor.g, ground, level), weights.y / (weights.x + weights.y));
    }
#endif
    fragColor = shaded(color, ground);
}
)";

// The tile's centre and tone, worked out once a triangle.
const Material::VertexExtras SingleTileVertexExtras{.Declarations = GridSource + R"(
flat out vec2 vCenter;
flat out float vTone;
)",
    .Statements = R"(
    vCenter = aUv2;
    vTone = tileTone(aUv2);
)"};

// The tone and rim of tileShade, for a triangle within one tile.
const std::string SingleTileSource = R"(
flat in vec2 vCenter;
flat in float vTone;

void main() {
    vec2 ground = vUv * 10.0;
    vec3 color = terrainColor(vColor.r, ground, detailLevel(ground));
    float shade = mix(0.975 + 0.06 * vTone, 0.93, smoothstep(0.93, 1.0, towardRim(ground - vCenter)));
    float light = 1.0 + 0.45 * dot(vNormal.xz, vec2(-0.6, 0.8));
    fragColor = vec4(color * shade * light, 1.0);
}
)";

std::shared_ptr<Material> land(int blendCount) {
    const std::string blend = "#define BLEND " + std::to_string(blendCount) + "\n";
    auto material = std::make_shared<Material>(blend + SheetSource + GridSource + LandShadeSource + LandSource);
    material->Order = -1;
    material->Still = true;
    return material;
}

const std::string SeaSource = R"(
vec3 seaColor() {
    const float WaterCode = 5.5 / 16.0;
    vec2 ground = vWorld.xz;
    float level = detailLevel(ground);
    vec2 sway = vec2(sin(ground.y * 0.21 + uTime * 0.9), cos(ground.x * 0.17 + uTime * 0.7)) * 0.55;
    vec3 ripples = terrainColor(WaterCode, ground + sway + vec2(uTime * 0.5, 0.0), level);
    float swell = sin(ground.x * 0.045 + ground.y * 0.07 + uTime * 0.5 + sin(ground.x * 0.03 - ground.y * 0.02) * 2.0);
    return ripples * (1.0 + 0.035 * swell);
}
)";

const std::string WaterSource = R"(
void main() {
    fragColor = vec4(seaColor(), 1.0);
}
)";

// The bank rises out of the water where v is 0.8.
const std::string ShoreSource = R"(
void main() {
    float shore = vUv.y;
    float lap = sin(uTime * 1.3 + vWorld.x * 0.23 + vWorld.z * 0.19) * 0.05 + sin(vWorld.x * 0.9 - vWorld.z * 0.7) * 0.02;
    vec3 color = mix(seaColor(), vec3(0.48, 0.84, 0.90), smoothstep(0.0, 0.6, shore) * 0.8);
    float wave = fract(uTime * 0.22 + (vWorld.x + vWorld.z) * 0.004);
    float incoming = (1.0 - smoothstep(0.02, 0.07, abs(shore - 0.1 - wave * 0.5))) * sin(wave * 3.14159) * 0.4;
    float foam = smoothstep(0.56, 0.62, shore + lap);
    fragColor = vec4(mix(color, vec3(0.96, 0.99, 1.0), max(foam * 0.92, incoming)), 1.0);
}
)";

// Nearly black, with enough drift and grid in it to show that the camera moves.
const std::string FogSource = R"(
vec3 fogColor() {
    vec2 ground = vWorld.xz;
    vec2 drift = ground * 0.035 + vec2(uTime * 0.03, 0.0);
    float cloud = 0.5 + 0.5 * sin(drift.x + 1.7 * sin(drift.y * 1.3)) * sin(drift.y * 1.6 + 1.3 * sin(drift.x * 0.8));
    float rim = smoothstep(0.92, 1.0, towardRim(ground - tileCenter(ground)));
    return vec3(0.018, 0.028, 0.042) * (1.0 + 1.1 * cloud + 0.9 * rim);
}
)";

const std::string UnknownSource = R"(
void main() {
    fragColor = vec4(fogColor(), 1.0);
}
)";

// Black stands for fog. An outline keeps some colour between its two bands, so that it reads as one line from afar.
const std::string DarkenSource = R"(
void main() {
    vec4 color = clamp(vColor, 0.0, 1.0);
    color = color.r + color.g + color.b > 0.0 ? vec4(color.rgb, mix(0.5, 0.95, color.a)) : vec4(fogColor(), color.a);
    fragColor = vec4(color.rgb * color.a, color.a);
}
)";

// Atlas coordinates count from the bottom of the picture.
const std::string ForegroundSource = R"(
uniform sampler2D uAtlas;

void main() {
    fragColor = texture(uAtlas, vec2(vUv.x, 1.0 - vUv.y), -0.5) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// Overlays lie too close to the ground for the depth buffer, so their order alone decides.
std::shared_ptr<Material> overlay(const std::string& source, int order) {
    const auto material = std::make_shared<Material>(source);
    material->Blend = BlendMode::Alpha;
    material->DepthTest = material->DepthWrite = false;
    material->Order = order;
    return material;
}

// A triangle at one point, which covers no pixel, with the lists that a sector's meshes fill, or the position alone.
std::shared_ptr<Mesh> pointLike(bool sectorLists, bool lit) {
    const auto mesh = std::make_shared<Mesh>("Prepared Mesh", Mesh::Use::Drawn);
    MeshData lists{.Vertices{3, glm::vec3(0)}, .Triangles = {0, 1, 2}};
    if (sectorLists) {
        lists.Colors.assign(3, Color::White);
        lists.UV.assign(3, glm::vec2(0));
        lists.UV2.assign(3, glm::vec2(0));
    }
    mesh->Set(lists);
    if (lit)
        mesh->RecalculateNormals();
    return mesh;
}

} // namespace

// As tileCenter in the shaders, with the same single-precision steps.
glm::vec2 TileCenterOf(glm::vec2 ground) {
    constexpr glm::vec2 GridPeriod{17.320507f, 30.0f};
    const glm::vec2 cells = ground / GridPeriod;
    const glm::vec2 even = glm::vec2(std::nearbyint(cells.x), std::nearbyint(cells.y)) * GridPeriod;
    const glm::vec2 odd = (glm::floor(cells) + 0.5f) * GridPeriod;
    return glm::distance(ground, even) < glm::distance(ground, odd) ? even : odd;
}

TerrainMaterials::TerrainMaterials()
    : Land{std::make_shared<Material>(SingleTileVertexExtras, SheetSource + GridSource + SingleTileSource), land(1),
          land(2), land(3)},
      Water(std::make_shared<Material>(SheetSource + SeaSource + WaterSource)),
      Shore(std::make_shared<Material>(SheetSource + SeaSource + ShoreSource)),
      Darken(overlay(GridSource + FogSource + DarkenSource, 1)),
      Foreground(overlay(ForegroundSource, 2)),
      Unknown(overlay(GridSource + FogSource + UnknownSource, 0)) {
    // The sea goes first and hides its floor, which then costs nothing to draw. The fog where nothing is known comes
    // after all the ground and fills only what is left.
    Land[SingleTile]->Order = -1;
    Land[SingleTile]->Still = true;
    Water->Order = -3;
    Shore->Order = -2;
    Unknown->Blend = BlendMode::Opaque;
    Unknown->OnlyWhereEmpty = true;
    // The buildings, trees and rocks change only with their tiles.
    Foreground->Still = true;
}

void TerrainMaterials::SetArt(
    const std::shared_ptr<Texture>& terrainSheet, const std::shared_ptr<Texture>& spriteAtlas) {
    if (terrainSheet)
        terrainSheet->SetSampling(TextureFilter::Mipmapped, TextureWrap::Clamp);
    for (const auto& material :
        {Land[SingleTile], Land[SingleTerrain], Land[TwoTerrains], Land[ThreeTerrains], Water, Shore})
        material->SetTexture("uSheet", terrainSheet);
    Foreground->SetTexture("uAtlas", spriteAtlas);
}

void TerrainMaterials::Prepare(
    const std::shared_ptr<Texture>& terrainSheet, const std::shared_ptr<Texture>& spriteAtlas) {
    TerrainMaterials looks;
    looks.SetArt(terrainSheet, spriteAtlas);
    const std::shared_ptr<Mesh> land = pointLike(true, true), sector = pointLike(true, false);
    for (const auto& material : looks.Land)
        Renderer::Prepare(material, land);
    for (const auto& material : {looks.Water, looks.Shore, looks.Darken, looks.Foreground})
        Renderer::Prepare(material, sector);
    Renderer::Prepare(looks.Unknown, pointLike(false, false));
}

} // namespace Game
