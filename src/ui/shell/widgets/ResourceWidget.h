#pragma once

#include "core/data/Def.h"
#include "ui/shell/GameView.h"

namespace Model {
struct ResourceDefinition;
}

namespace Game {

// How an icon and its amount look, and what the amount shows.
struct AmountStyle {
    bool ShowMax = true;
    float IconSize = 36;
    float FontSize = 24;
    Color TextColor = Color::Black;
    // Column puts the amount under the icon.
    Flow Direction = Flow::Row;
};

// One resource's icon and amount.
class ResourceWidget : public GameView {
public:
    explicit ResourceWidget(const AmountStyle& style = {}) : ShowMax(style.ShowMax), style(style) {}

    // "12/500" instead of "12".
    bool ShowMax;
    Label* Amount = nullptr;
    Picture* Icon = nullptr;

    const Def<ResourceDefinition>& Resource() const { return resourceDefinition; }
    void SetResource(Def<ResourceDefinition> definition);
    // Shows what the inventory holds. Does nothing until there is a resource.
    void ForceUpdateView();
    // Shows other amounts than the inventory's.
    void SetValues(int64_t left, int64_t right) { updateResourceView(left, right); }

protected:
    // An amount whose text is formatted only when it changes.
    struct ShownAmount {
        std::optional<int64_t> Value;
        std::string Text;

        // Tells whether it changed.
        bool Set(int64_t value);
    };

    Node layout() override;
    virtual void updateResourceView(int64_t left, int64_t right);

    ShownAmount leftValue;
    ShownAmount rightValue;

private:
    AmountStyle style;
    Def<ResourceDefinition> resourceDefinition;
};

} // namespace Game
