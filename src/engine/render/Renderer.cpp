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

// Bits of the kept picture's stencil: where a moving thing of the opaque run showed, and where a moving thing drawn
// after that run may touch.
constexpr GLuint MovingMark = 1;
constexpr GLuint TouchedMark = 2;
constexpr GLuint EitherMark = MovingMark | TouchedMark;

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

// Kept, each thing of the opaque run marks in the stencil whether it moves, where it shows, as they are drawn into the
// kept picture; Again, each moving one shades only where it showed there, nearest and last, and leaves depth as it is.
// After the run, Touched marks every pixel that a moving thing's triangles reach, Under draws the still ones into the
// picture where no mark lies, and Over draws them again each frame where one does, among the moving ones.
enum class Pass { Whole, Kept, Again, Touched, Under, Over };

// The material's state with what the pass adds to it, for a thing that is still or not.
Shader& applyIn(Material& material, Pass pass, bool still) {
    Shader& shader = material.Apply();
    switch (pass) {
    case Pass::Whole: break;
    case Pass::Kept:
        glStencilFunc(GL_ALWAYS, still ? 0 : MovingMark, MovingMark);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        break;
    case Pass::Again:
        glDepthFunc(GL_EQUAL);
        glDepthMask(GL_FALSE);
        glStencilFunc(GL_EQUAL, MovingMark, MovingMark);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case Pass::Touched:
        // Whole triangles, whatever depth lies beneath, but for what fills only where nothing was drawn: the run's
        // depth there is that of every frame until the picture is drawn again. No shader of a moving thing discards,
        // so its own program marks every pixel its triangles cover.
        if (!material.OnlyWhereEmpty)
            glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glStencilFunc(GL_ALWAYS, TouchedMark, TouchedMark);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        break;
    case Pass::Under:
        glStencilFunc(GL_EQUAL, 0, EitherMark);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    case Pass::Over:
        glStencilFunc(still ? GL_NOTEQUAL : GL_ALWAYS, 0, EitherMark);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        break;
    }
    return shader;
}

// Touched draws into the stencil's own bit alone.
void marking(const std::function<void()>& draw) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(TouchedMark);
    draw();
    glStencilMask(~0u);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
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

// Still things drawn after the kept run that leave the depth as it is can be kept too, wherever nothing that moves lies
// beneath them, between them or over them in the drawing order.
bool isLaidOver(const Material& material) {
    return material.Still && !(material.DepthTest && material.DepthWrite && !material.OnlyWhereEmpty);
}

// The end of the things after the kept run that go into the picture: up to the last one laid over. Those after it draw
// afresh each frame, over the picture, as in a frame drawn whole.
size_t laidOverEnd(const std::vector<Visible>& inView, size_t kept) {
    for (size_t end = inView.size(); end > kept; --end) {
        if (isLaidOver(*inView[end - 1].Look))
            return end;
    }
    return kept;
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

    const size_t kept = keepsOnBoundSurface() ? keptRun(inView) : 0;
    const size_t laidOver = kept > 0 ? laidOverEnd(inView, kept) : 0;
    const auto draw = [&](size_t first, size_t end, Pass pass) {
        const Material* applied = nullptr;
        Shader* shader = nullptr;
        for (size_t each = first; each < end; ++each) {
            const bool still = each < kept ? inView[each].Look->Still : isLaidOver(*inView[each].Look);
            if ((pass == Pass::Again && still) || (pass == Pass::Touched && still) || (pass == Pass::Under && !still))
                continue;
            if (inView[each].Look != applied) {
                applied = inView[each].Look;
                shader = &applyIn(*inView[each].Look, pass, still);
                shader->Set("uViewProjection", viewProjection);
                shader->Set("uCameraPosition", camera.Position);
                shader->Set("uTime", static_cast<float>(FrameTime::UnscaledNow));
            }
            inView[each].Source->Draw(*shader, camera);
        }
    };

    KeptPicture& picture = stillThings();
    bool laidIn = false;
    if (kept > 0) {
        std::vector<uint64_t> state = stateOf(viewProjection, camera);
        for (size_t each = 0; each < laidOver; ++each) {
            inView[each].Look->AddState(state);
            inView[each].Source->AddStillState(state);
        }
        const bool stood = picture.Stood(state);
        laidIn = picture.Holds(state);
        // Whole, whatever the canvas hides now, so that a window that moves over it leaves it as it is.
        if (!laidIn && stood && picture.BeginDrawing(std::move(state), camera.Background)) {
            glEnable(GL_STENCIL_TEST);
            draw(0, kept, Pass::Kept);
            marking([&] { draw(kept, laidOver, Pass::Touched); });
            draw(kept, laidOver, Pass::Under);
            glDisable(GL_STENCIL_TEST);
            Material::ResetState();
            picture.EndDrawing();
            laidIn = true;
        }
    }

    if (laidIn && picture.CopyInto()) {
        Display::MarkHidden(hidden, camera.Background);
        glEnable(GL_STENCIL_TEST);
        draw(0, kept, Pass::Again);
        draw(kept, laidOver, Pass::Over);
        glDisable(GL_STENCIL_TEST);
    } else {
        Display::Clear(camera.Background);
        Display::MarkHidden(hidden);
        draw(0, laidOver, Pass::Whole);
    }
    draw(laidOver, inView.size(), Pass::Whole);
    Material::ResetState();
    return static_cast<int>(inView.size());
}

// As a frame would draw it, with the same choices.
void Renderer::Prepare(std::shared_ptr<Material> material, std::shared_ptr<Mesh> mesh) {
    Prepare([material = std::move(material), mesh = std::move(mesh)] {
        const bool keepable = isKeepable(*material);
        const bool still = keepable ? material->Still : isLaidOver(*material);
        const auto drawIn = [&](Pass pass) {
            const bool marks = pass != Pass::Whole;
            if (marks)
                glEnable(GL_STENCIL_TEST);
            applyIn(*material, pass, still);
            mesh->Draw();
            if (marks)
                glDisable(GL_STENCIL_TEST);
            Material::ResetState();
        };
        // Frames are drawn whole on a surface that keeps nothing, and in every frame of a change to what is kept.
        drawIn(Pass::Whole);
        if (!keepsOnBoundSurface())
            return;
        Preparations& all = preparations();
        KeptPicture& picture = all.Picture ? *all.Picture : all.Picture.emplace();
        if (picture.BeginDrawing({}, Color::Black)) {
            if (keepable)
                drawIn(Pass::Kept);
            else if (still)
                drawIn(Pass::Under);
            else
                marking([&] { drawIn(Pass::Touched); });
            picture.EndDrawing();
        }
        if (!keepable)
            drawIn(Pass::Over);
        else if (!still)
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
