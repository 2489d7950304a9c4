#pragma once

#include "engine/canvas/Element.h"
#include "engine/render/Sprite.h"

namespace Engine {

enum class PictureFit {
    // As large as fits, in the sprite's own shape.
    Contain,
    // Fills the element in the sprite's own shape, cutting off what sticks out.
    Cover,
    Stretch,
};

// A sprite on the canvas. It has no size of its own: the layout gives it one. Without a sprite it draws nothing.
class Picture : public Element {
public:
    Engine::Sprite Sprite;
    PictureFit Fit = PictureFit::Contain;
    // The sprite's edges, in its pixels. When set, the corners keep their size and the rest stretches.
    std::optional<Insets> Slices;

protected:
    void paintContent(Painter& painter) override;
};

} // namespace Engine
