/*
 * Turns captions and art into label and picture nodes that look up their text or sprite whenever
 * they are enabled.
 */
#include "ui/shell/theme/Content.h"

#include "core/assets/AtlasDatabase.h"
#include "core/data/LocalizationDatabase.h"

namespace Game {
namespace {

class WhenShown : public Component {
public:
    explicit WhenShown(Action action) : Component(Unstepped{}), action(std::move(action)) {}

protected:
    void OnEnable() override { action(); }

private:
    Action action;
};

} // namespace

Sprite SpriteAt(const std::string& path) {
    // Before there is an atlas database the result is an empty sprite.
    return AtlasDatabase::Instance ? AtlasDatabase::Instance->GetSprite(path) : Sprite();
}

Node Caption::ToLabel(const TextStyle& style) const {
    Node node = LabelNode(style, literal).As(binding);
    if (!key.empty()) {
        // The key is copied because the Caption may be a temporary, gone before the label is
        // shown. The label can be held by reference, as it sits on the same object as this
        // component.
        node.With<WhenShown>([&label = node.Get<Label>(), key = key] { label.SetText(Localize(key)); });
    }
    return node;
}

Node Art::ToPicture() const {
    Node node = PictureNode().As(binding);
    if (!path.empty()) {
        node.With<WhenShown>([&picture = node.Get<Picture>(), path = path] { picture.Sprite = SpriteAt(path); });
    }
    return node;
}

} // namespace Game
