/*
 * Builds one row of the resource table and fills it for a resource. The layout makes the pin, the
 * captioned amount and two production columns, and its bindings give the row pointers to these
 * pieces. SetResource and SetBarPosition write through those pointers, so the row must be laid out
 * before either is called. A tap on the pin goes up to the enclosing ResourceScreen, and the row
 * shows whatever position SetBarPosition gives it.
 */
#include "ui/shell/resources/ResourceScreenEntry.h"

#include "model/economy/resources/ResourceDefinition.h"
#include "ui/shell/resources/ResourceScreen.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/LiveProductionWidget.h"
#include "ui/shell/widgets/LiveResourceWidget.h"

namespace Game {
namespace {

// The picture slots are made once per row. SetResource shows as many as there are reagents, and
// reagents past the fourth get no picture.
constexpr int ReagentSlots = 4;

// An amount with a line above it and one below, all beside the icon.
class CaptionedAmount : public LiveResourceWidget {
public:
    CaptionedAmount(Node above, Node below) : above(std::move(above)), below(std::move(below)) {}

private:
    Node layout() override {
        // The captions are moved out of the members, so this content can be built only once.
        return Row(Theme::Icon(BIND(Icon), 50),
            Column(std::move(above), Theme::Value(BIND(Amount)).FontSize(22), std::move(below)).Grow())
            .Gap(10);
    }

    Node above;
    Node below;
};

} // namespace

Node ResourceScreenEntry::layout() {
    Node reagents = Row(Theme::Note(Key{"Label Made From"}).Wraps(false)).Gap(4).As(BIND(ReagentArea));
    for (int slot = 0; slot < ReagentSlots; ++slot)
        reagents.Add(PictureNode().Size(26));
    // Collected after the slots are added and before the node is moved into the amount below.
    // SetResource fills the pictures in this order.
    ReagentImageList = reagents.Object().GetAllInChildren<Picture>();

    const ProductionStyle net{.TextAlign = Align::End, .GainColor = Palette::Gain};
    const ProductionStyle total{.ShowProductionTotal = true, .TextAlign = Align::End};
    return Row(Node().Overlay().Background({.Fill = Palette::Row, .Radius = 16}).As(BIND(RowBackground)), pinButton(),
        Make<CaptionedAmount>(Theme::Heading(BIND(ResourceName)).FontSize(26), std::move(reagents))
            .As(BIND(LiveResourceWidget))
            .Grow(),
        Make<Game::LiveProductionWidget>(net).As(BIND(LiveProductionWidget)).Width(RateWidth),
        Make<Game::LiveProductionWidget>(total).As(BIND(LiveTotalProductionWidget)).Width(RateWidth))
        .Gap(ColumnGap)
        .Padding({ColumnGap, 0})
        .As(BIND(LayoutElement));
}

Node ResourceScreenEntry::pinButton() {
    Node face = Stack(Theme::Icon("Art/UI/Pin.png", 32).Opacity(0.55f).As(BIND(PinIcon)),
        Theme::OutlinedText(BIND(BarPositionText), 30));
    // The screen is looked up when the pin is tapped, not while the row is being laid out. The row
    // must stand under a ResourceScreen by then, as the result is used at once.
    const auto pin = [this] { Object().GetInParents<ResourceScreen>()->OnIncrementBarPosition(*this); };
    return Theme::Pressable(std::move(face), pin)
        .As(BIND(PinButton))
        .Size(PinWidth)
        .Padding({0, 0, 0, 4})
        .AlignItems(Align::Center)
        .Background({.Fill = Color::White, .Radius = 16, .Shading = 0.06f, .Lip = 4});
}

// Leaves the pin as it was, so a row that changes its resource needs SetBarPosition as well.
void ResourceScreenEntry::SetResource(const Def<Model::ResourceDefinition>& resourceDefinition, bool isOddRow) {
    ResourceDefinition = resourceDefinition;
    LiveResourceWidget->SetResource(resourceDefinition);
    LiveProductionWidget->SetResource(resourceDefinition);
    LiveTotalProductionWidget->SetResource(resourceDefinition);
    ResourceName->SetText(resourceDefinition->LocalizedName());
    RowBackground->SetActive(isOddRow);

    const auto& reagents = resourceDefinition->ReagentList;
    const auto height = static_cast<float>(reagents.empty() ? HeightWithoutReagents : HeightWithReagents);
    LayoutElement->EditLayout().Height = {.Min = height, .Preferred = height};
    ReagentArea->SetActive(!reagents.empty());
    // Goes through the slots, not the reagents, so that a reused row hides what it no longer
    // needs. With two reagents, slots 0 and 1 get sprites and slots 2 and 3 are switched off.
    for (size_t slot = 0; slot < ReagentImageList.size(); ++slot) {
        ReagentImageList[slot]->SetActive(slot < reagents.size());
        if (slot < reagents.size())
            ReagentImageList[slot]->Sprite = SpriteAt(reagents[slot]->Icon);
    }
}

void ResourceScreenEntry::SetBarPosition(int barPosition) {
    BarPosition = barPosition;
    // The number and the pin icon take turns in the same place: position 2 shows "2" on gold,
    // while 0 hides the number and brings the icon back.
    const bool isPinned = barPosition != 0;
    BarPositionText->SetActive(isPinned);
    BarPositionText->SetText(std::to_string(barPosition));
    PinIcon->SetActive(!isPinned);
    PinButton->Tint = isPinned ? Palette::Gold : Palette::RowEdge;
}

} // namespace Game
