#include "engine/render/Renderer.h"

#include "core/util/ProcessState.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/EnabledList.h"
#include "engine/render/KeptPicture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Version.h"
#include "engine/scene/FrameTime.h"

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <deque>
#include <optional>

namespace Engine {

namespace {

constexpr GLint MovingMark = 1;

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

KeptPicture& stillThings() {
    static KeptPicture picture;
    return picture;
}

// Kept, each thing marks in the stencil whether it moves, where it shows, as they are drawn into the kept picture.
// Again, each moving thing shades only where it showed there, nearest and last, and leaves depth as it is.
enum class Pass { Whole, Kept, Again };

// The material's state with what the pass adds to it.
Shader& applyIn(Material& material, Pass pass) {
    Shader& shader = material.Apply();
    if (pass == Pass::Kept) {
        glStencilFunc(GL_ALWAYS, material.Still ? 0 : MovingMark, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else if (pass == Pass::Again) {
        glDepthFunc(GL_EQUAL);
        glDepthMask(GL_FALSE);
        glStencilFunc(GL_EQUAL, MovingMark, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    return shader;
}

struct Preparations {
    std::deque<std::function<void()>> Waiting;
    // One of the kind that frames keep, and of their size too: a driver may build its code for a copy by the sizes.
    std::optional<KeptPicture> Picture;
    bool CopiedPicture = false;
};

Preparations& preparations() {
    static Preparations each;
    return each;
}

const ProcessState::Resetter reset([] {
    Preparations& all = preparations();
    all.Waiting.clear();
    all.Picture.reset();
    all.CopiedPicture = false;
});

// Where moving things showed in a kept picture is marked in the stencil, which only it uses.
bool hasStencil() {
    GLint surface = 0, bits = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    glGetFramebufferAttachmentParameteriv(GL_DRAW_FRAMEBUFFER, surface == 0 ? GL_STENCIL : GL_STENCIL_ATTACHMENT,
        GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    return bits > 0;
}

// Whether frames keep a picture of what stands still, on the bound surface.
bool keepsOnBoundSurface() {
    return Renderer::KeepsStillThings && KeptPicture::SuitsBoundSurface() && hasStencil();
}

// Things drawn with the usual depth test and nothing drawn over them in between can be kept with their depth: those
// whose material moves are shaded again each frame, exactly where they showed, and the still ones need not be.
bool isKeepable(const Material& material) {
    return material.Blend == BlendMode::Opaque && material.DepthTest && material.DepthWrite && !material.OnlyWhereEmpty;
}

// How many of the first things drawn can be kept: none, unless some of them are still.
size_t keptRun(const std::vector<Visible>& inView) {
    const auto end = std::ranges::find_if_not(inView, [](const Visible& each) { return isKeepable(*each.Look); });
    const bool anyStill = std::any_of(inView.begin(), end, [](const Visible& each) { return each.Look->Still; });
    return anyStill ? static_cast<size_t>(end - inView.begin()) : 0;
}

// What the camera adds to the state of a kept picture.
std::vector<uint64_t> stateOf(const glm::mat4& viewProjection, const Camera& camera) {
    std::vector<uint64_t> state;
    const auto addFloats = [&](std::span<const float> values) {
        for (const float value : values)
            state.push_back(std::bit_cast<uint32_t>(value));
    };
    addFloats({glm::value_ptr(viewProjection), 16});
    addFloats({glm::value_ptr(camera.Position), 3});
    const Color& background = camera.Background;
    addFloats(std::array{background.R, background.G, background.B, background.A});
    return state;
}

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
        if (!material || (LeftOut && LeftOut(*material)))
            continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds))
            continue;
        const bool blended = material->Blend != BlendMode::Opaque;
        const float depth = glm::dot((bounds.Min + bounds.Max) / 2.0f - camera.Position, forward);
        inView.push_back({renderer, material, material->Order, blended, blended ? -depth : depth});
    }
    std::stable_sort(inView.begin(), inView.end());

    const auto draw = [&](size_t first, size_t end, Pass pass) {
        const Material* applied = nullptr;
        Shader* shader = nullptr;
        for (size_t each = first; each < end; ++each) {
            if (pass == Pass::Again && inView[each].Look->Still)
                continue;
            if (inView[each].Look != applied) {
                applied = inView[each].Look;
                shader = &applyIn(*inView[each].Look, pass);
                shader->Set("uViewProjection", viewProjection);
                shader->Set("uCameraPosition", camera.Position);
                shader->Set("uTime", static_cast<float>(FrameTime::UnscaledNow));
            }
            inView[each].Source->Draw(*shader, camera);
        }
    };

    const size_t kept = keepsOnBoundSurface() ? keptRun(inView) : 0;
    KeptPicture& picture = stillThings();
    if (kept > 0) {
        std::vector<uint64_t> state = stateOf(viewProjection, camera);
        for (size_t each = 0; each < kept; ++each) {
            inView[each].Look->AddState(state);
            inView[each].Source->AddStillState(state);
        }
        if (!picture.Holds(state)) {
            // Whole, whatever the canvas hides now, so that a window that moves over it leaves it as it is.
            if (picture.BeginDrawing(std::move(state), camera.Background)) {
                glEnable(GL_STENCIL_TEST);
                draw(0, kept, Pass::Kept);
                glDisable(GL_STENCIL_TEST);
                Material::ResetState();
                picture.EndDrawing();
            }
        }
    }

    if (kept > 0 && picture.CopyInto()) {
        Display::MarkHidden(hidden, camera.Background);
        glEnable(GL_STENCIL_TEST);
        draw(0, kept, Pass::Again);
        glDisable(GL_STENCIL_TEST);
    } else {
        Display::Clear(camera.Background);
        Display::MarkHidden(hidden);
        draw(0, kept, Pass::Whole);
    }
    draw(kept, inView.size(), Pass::Whole);
    Material::ResetState();
    return static_cast<int>(inView.size());
}

// As a frame would draw it, with the same choices.
void Renderer::Prepare(std::shared_ptr<Material> material, std::shared_ptr<Mesh> mesh) {
    Prepare([material = std::move(material), mesh = std::move(mesh)] {
        const auto drawIn = [&](Pass pass) {
            const bool marks = pass != Pass::Whole;
            if (marks)
                glEnable(GL_STENCIL_TEST);
            applyIn(*material, pass);
            mesh->Draw();
            if (marks)
                glDisable(GL_STENCIL_TEST);
            Material::ResetState();
        };
        if (!keepsOnBoundSurface() || !isKeepable(*material)) {
            drawIn(Pass::Whole);
            return;
        }
        Preparations& all = preparations();
        KeptPicture& picture = all.Picture ? *all.Picture : all.Picture.emplace();
        if (picture.BeginDrawing({}, Color::Black)) {
            drawIn(Pass::Kept);
            picture.EndDrawing();
        }
        if (!material->Still)
            drawIn(Pass::Again);
    });
}

void Renderer::Prepare(std::function<void()> step) {
    preparations().Waiting.push_back(std::move(step));
}

bool Renderer::IsPreparing() {
    const Preparations& all = preparations();
    return !all.Waiting.empty() || (all.Picture && !all.CopiedPicture);
}

void Renderer::DrawPreparation() {
    Preparations& all = preparations();
    // What a frame does with the picture, in a frame of its own as it takes a while: the copy, and the background
    // filled where the canvas hides the world.
    if (all.Picture && !std::exchange(all.CopiedPicture, true)) {
        if (all.Picture->CopyInto())
            Display::MarkHidden(std::array{Rect{0, 0, 1, 1}}, Color::Black);
        return;
    }
    if (all.Waiting.empty()) {
        all.Picture.reset();
        return;
    }
    const std::function<void()> next = std::move(all.Waiting.front());
    all.Waiting.pop_front();
    next();
}

const KeptPicture& Renderer::StillThings() {
    return stillThings();
}

void Renderer::AddStillState(std::vector<uint64_t>& state) {
    state.push_back(NewVersion());
}

} // namespace Engine
