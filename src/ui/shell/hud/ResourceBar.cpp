/*
 * Builds the bar of pinned resources with the citizens beside them, and hands the resources out to
 * its slots. The layout makes a fixed number of hidden slots and collects them, so it has to run
 * before SetResources, which fills them from the front and shows just the filled ones. From then
 * on a slot redraws itself whenever its amounts are updated.
 */
#include "ui/shell/hud/ResourceBar.h"

#include "core/state/Client.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/ProductionWidget.h"

namespace Game {
namespace {

constexpr float IconSize = 40;
constexpr Color BrightLoss = Color::Hex(0xFF9580);

// A pinned resource, with its production under the amount. A full store turns the amount gold.
class PinnedResource : public LiveResourceWidget {
    Node layout() override {
        const ProductionStyle rate{.FontSize = 20, .GainColor = Palette::BrightGain, .LossColor = BrightLoss};
        return Row(Theme::Icon(BIND(Icon), IconSize),
            Column(Theme::LightText(BIND(Amount)), Make<ProductionWidget>(rate).As(BIND(Production))).Grow())
            .Gap(4);
    }

    void updateResourceView(int64_t held, int64_t cap) override {
        LiveResourceWidget::updateResourceView(held, cap);
        // At a cap of 500, 499 is white while 500 and 620 are gold. A cap of zero never counts as
        // full, or 0 of 0 would be gold too.
        Amount->Color = cap > 0 && held >= cap ? Palette::Gold : Color::White;
        Production->UpdateProductionView(Client::Instance().Inventory.GetResourceInfo(Resource()->Id).Production, 0);
    }

    ProductionWidget* Production = nullptr;
};

} // namespace

Node ResourceBar::layout() {
    Node slots = Grid(SlotCount);
    for (int slot = 0; slot < SlotCount; ++slot)
        slots.Add(Make<PinnedResource>().Hidden());
    // Collected from the grid alone, so the citizens widget, which has the same type but stands
    // beside the grid, is not among the slots.
    Resources = slots.Object().GetAllInChildren<LiveResourceWidget>();

    const AmountStyle citizens{.IconSize = IconSize, .FontSize = 22, .TextColor = Color::White};
    Node bar =
        Row(slots.Gap(Theme::SmallGap).Grow(), Make<LiveResourceWidget>(citizens).As(BIND(Citizens)).MaxWidth(140))
            .Gap(Theme::SmallGap)
            .Padding({12, 0})
            .Height(80)
            .MaxWidth(720)
            .Margin(10)
            .AlignY(Align::Start)
            .Background(Theme::Surfaces::Plate);
    return Stack(Theme::Pressable(std::move(bar), [] { UIManager::Instance->ShowResourcesScreen(); }));
}

void ResourceBar::SetResources(const std::vector<Def<ResourceDefinition>>& resourceDefinitions) {
    // Runs over the slots, not the definitions: two definitions leave the third slot hidden, and a
    // fourth definition is ignored.
    for (size_t slot = 0; slot < Resources.size(); ++slot) {
        const bool isUsed = slot < resourceDefinitions.size();
        if (isUsed) {
            Resources[slot]->SetResource(resourceDefinitions[slot]);
            Resources[slot]->Object().Name = "Resource: " + resourceDefinitions[slot]->Id;
        }
        Resources[slot]->SetActive(isUsed);
    }
    Citizens->SetResource(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::Citizen));
}

} // namespace Game
