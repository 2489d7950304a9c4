/*
 * Keeps the layers of the interface in order, lays them out over the whole screen, paints them and
 * finds what lies under a point. Layers are held from back to front: Draw walks them forwards and
 * HitTest backwards, and both run Layout first. Layout works in canvas units, and Scale converts
 * between these and screen pixels.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Node.h"
#include "engine/canvas/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Engine {

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// Taking the smaller ratio keeps the canvas at least ReferenceWidth wide and SmallestHeight high;
// the other side gets the surplus.
float Canvas::Scale() {
    return std::min(Screen::Size().x / ReferenceWidth, Screen::Size().y / SmallestHeight);
}

glm::vec2 Canvas::Size() {
    return Screen::Size() / Scale();
}

SceneObject& Canvas::AddLayer(Node content, int order) {
    SceneObject& object = std::move(content).AttachTo(Scene::Instance().Root());
    // upper_bound puts a layer after those of equal order, so of two equals the later one is
    // painted on top.
    layers.insert(std::ranges::upper_bound(layers, order, {}, &Layer::Order), {object.Get<Element>(), order});
    return object;
}

std::vector<Element*> Canvas::Layers() {
    // Layers whose root is gone are forgotten here, while inactive ones stay in the list and are
    // only left out of the result.
    std::erase_if(layers, [](const Layer& layer) { return !layer.Root; });
    std::vector<Element*> active;
    for (const Layer& layer : layers) {
        if (layer.Root->IsActive()) {
            active.push_back(layer.Root.Get());
        }
    }
    return active;
}

void Canvas::Layout() {
    const Rect whole{0, 0, Size().x, Size().y};
    bool changed = false;
    for (Element* layer : Layers()) {
        const glm::vec2 before = layer->Size();
        // Read before arranging, so that a layer's first arrangement counts as a change even if
        // its size stays the same. Changes inside a layer of constant size do not count.
        const bool wasArranged = layer->arranged;
        layer->arrange(whole);
        changed |= !wasArranged || before != layer->Size();
    }
    layoutCount += changed ? 1 : 0;
    if (WatchScreen) {
        WatchScreen();
    }
    // The hold ends on time however low the frame rate is.
    if (IsHoldingTaps()) {
        Scene::Instance().RequestSmoothFrame();
    }
}

void Canvas::Draw() {
    Layout();
    makePainter();
    painter->Begin(Scale(),
        {.SkipCovered = SkipsCoveredPixels, .FitPrograms = FitsProgramsToQuads, .KeepCovered = KeepsCoveredPixels});
    for (Element* layer : Layers()) {
        layer->paint(*painter);
    }
    drawCalls = painter->End();
    coveredArea = painter->CoveredArea();
    programsUsed = painter->ProgramsUsed();
    laidInArea = painter->LaidInArea();
}

// Called from Draw and from the prepared jobs, so whichever runs first creates the painter.
void Canvas::makePainter() {
    if (!painter) {
        painter = std::make_unique<Painter>();
    }
}

// Queues one job per kind or picture, for both values of skipCovered: three pictures make 2 * (2 +
// 3) = 10 jobs.
void Canvas::Prepare(std::vector<std::shared_ptr<Texture>> pictures) {
    for (const bool skipCovered : {false, true}) {
        for (const QuadBatch::Kind kind : {QuadBatch::Kind::Box, QuadBatch::Kind::Glyph}) {
            Renderer::Prepare([kind, skipCovered] {
                Canvas& canvas = Instance();
                canvas.makePainter();
                canvas.painter->Prepare(kind, skipCovered, nullptr);
            });
        }
        for (const std::shared_ptr<Texture>& picture : pictures) {
            // The job holds its own reference to the picture, which keeps the texture alive for
            // the raw pointer passed on.
            Renderer::Prepare([picture, skipCovered] {
                Canvas& canvas = Instance();
                canvas.makePainter();
                canvas.painter->Prepare(QuadBatch::Kind::Sprite, skipCovered, picture.get());
            });
        }
    }
}

int Canvas::KeptCoverTakings() const {
    return painter ? painter->KeptCovers().TakenCount() : 0;
}

namespace {

void addOpaqueAreas(Element& element, float opacity, std::vector<Rect>& areas) {
    // Opacity multiplies down the tree, so a solid child of a half transparent parent is not
    // opaque, and at 0 the whole subtree is skipped.
    opacity *= element.Opacity;
    if (opacity <= 0)
        return;
    if (const auto& surface = element.Background;
        surface && opacity >= 1 && element.FillAmount >= 1 && surface->Fill.A * element.Tint.A >= 1) {
        // Within its rounded corners, with some room for smoothed edges.
        const float corner = surface->Radius > 0 ? surface->Radius * 0.3f * Canvas::Scale() + 1 : 0;
        // A rounded corner cuts about 0.29 of its radius off each side at its diagonal, hence the
        // 0.3. A radius of 20 at scale 2 insets the area by 13 pixels.
        Rect area = element.ScreenRect().Intersection(element.ClipRect());
        area = {area.X + corner, area.Y + corner, area.Width - 2 * corner, area.Height - 2 * corner};
        if (!area.IsEmpty())
            areas.push_back(area);
    }
    for (Element* child : element.ChildElements())
        addOpaqueAreas(*child, opacity, areas);
}

} // namespace

// Does not run Layout, so it relies on the last arrangement.
std::vector<Rect> Canvas::OpaqueAreas() {
    std::vector<Rect> areas;
    for (Element* layer : Layers())
        addOpaqueAreas(*layer, 1, areas);
    return areas;
}

Element* Canvas::HitTest(glm::vec2 point) {
    // Without this, a touch could be tested against positions from before the latest change.
    Layout();
    const std::vector<Element*> active = Layers();
    for (auto layer = active.rbegin(); layer != active.rend(); ++layer) {
        if (Element* hit = (*layer)->hitTest(point / Scale())) {
            return hit;
        }
    }
    return nullptr;
}

} // namespace Engine
