#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/EnabledList.h"
#include "engine/render/Material.h"
#include "engine/scene/FrameTime.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

namespace {

struct Visible {
    Renderer* Source;
    Material* Look;
    int Order;
    // Opaque things go near to far, so that hidden pixels are never shaded; blended ones follow, far to near.
    bool Blended;
    float SortDepth;

    bool operator<(const Visible& other) const {
        return std::tie(Order, Blended, SortDepth) < std::tie(other.Order, other.Blended, other.SortDepth);
    }
};

} // namespace

void Renderer::OnEnable() {
    EnabledList<Renderer>().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(EnabledList<Renderer>(), this);
}

int Renderer::DrawAll(const Camera& camera, float aspect, std::span<const Rect> hidden) {
    const glm::mat4 viewProjection = camera.ViewProjection(aspect);
    const Frustum frustum(viewProjection);
    const glm::vec3 forward = camera.Forward();

    std::vector<Visible> inView;
    for (Renderer* renderer : EnabledList<Renderer>()) {
        Material* material = renderer->Layer == camera.Layer ? renderer->CurrentMaterial() : nullptr;
        if (!material)
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds))
            continue;
        const bool blended = material->Blend != BlendMode::Opaque;
        const float depth = glm::dot((bounds.Min + bounds.Max) / 2.0f - camera.Position, forward);
        inView.push_back({renderer, material, material->Order, blended, blended ? -depth : depth});
    }
    std::stable_sort(inView.begin(), inView.end());

    Display::Clear(camera.Background);
    Display::MarkHidden(hidden);
    const Material* applied = nullptr;
    Shader* shader = nullptr;
    for (const Visible& each : inView) {
        if (each.Look != applied) {
            applied = each.Look;
            shader = &each.Look->Apply();
            shader->Set("uViewProjection", viewProjection);
            shader->Set("uCameraPosition", camera.Position);
            shader->Set("uTime", static_cast<float>(FrameTime::UnscaledNow));
        }
        each.Source->Draw(*shader, camera);
    }
    Material::ResetState();
    return static_cast<int>(inView.size());
}

} // namespace Engine
