/*
 * Draws a sprite by cutting both its pixels and its place on the canvas into a three by three grid
 * and pairing the slices. Fit sets that place, while a second rectangle limits what is shown of
 * it, so cropping and partial filling never distort the picture.
 */
#include "engine/canvas/Picture.h"

#include "engine/canvas/Painter.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// Where the three slices along one axis begin and end.
std::array<float, 4> cuts(float start, float length, float before, float after) {
    // Edges too long for the length shrink in proportion, so cuts never cross: 30 and 30 in 40
    // become 20 each, leaving no middle.
    const float squeeze = before + after > length ? length / (before + after) : 1;
    return {start, start + before * squeeze, start + length - after * squeeze, start + length};
}

} // namespace

void Picture::paintContent(Painter& painter) {
    const Rect source = Sprite.PixelRect;
    Rect area = contentArea();
    if (!Sprite || source.IsEmpty() || area.IsEmpty()) {
        return;
    }

    Rect target = area;
    // Slices override Fit.
    if (!Slices && Fit != PictureFit::Stretch) {
        const glm::vec2 ratio = area.Size() / source.Size();
        // A 100 by 50 sprite in a 200 by 200 area has ratios 2 and 4: Contain gives 200 by 100,
        // Cover 400 by 200.
        const glm::vec2 size =
            source.Size() * (Fit == PictureFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
        target = {area.Center().x - size.x / 2, area.Center().y - size.y / 2, size.x, size.y};
        area = area.Intersection(target);
    }
    // Narrowing only the shown area reveals the picture from the left.
    area.Width *= std::clamp(FillAmount, 0.0f, 1.0f);

    const Insets edges = Slices.value_or(Insets());
    const auto xs = cuts(target.X, target.Width, edges.Left, edges.Right);
    const auto ys = cuts(target.Y, target.Height, edges.Top, edges.Bottom);
    const auto us = cuts(source.X, source.Width, edges.Left, edges.Right);
    const auto vs = cuts(source.Y, source.Height, edges.Top, edges.Bottom);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect slice{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect shown = slice.Intersection(area);
            // This also keeps zero-sized slices from the division below.
            if (shown.IsEmpty()) {
                continue;
            }
            const glm::vec2 density = glm::vec2(us[column + 1] - us[column], vs[row + 1] - vs[row]) / slice.Size();
            const glm::vec2 corner = glm::vec2(us[column], vs[row]) + (shown.Position() - slice.Position()) * density;
            painter.DrawTexture(
                shown, *Sprite.Texture, {corner.x, corner.y, shown.Width * density.x, shown.Height * density.y}, Tint);
        }
    }
}

} // namespace Engine
