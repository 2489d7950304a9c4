#include "ui/shell/resources/ResourceScreen.h"

#include "core/app/Main.h"
#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "ui/dialogs/items/ItemView.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/hud/ResourceBar.h"
#include "ui/shell/resources/ResourceScreenEntry.h"
#include "ui/shell/theme/Theme.h"

namespace Game {
namespace {

Node tableHeader(Key title) {
    using Entry = ResourceScreenEntry;
    const auto column = [](Key key) { return Theme::Note(std::move(key)).Wraps(false); };
    return Column(Theme::Banner(std::move(title)),
        Row(column(Key{"Label Order"}).Centered().Width(Entry::PinWidth), column(Key{"Label Resources"}).Grow(),
            column(Key{"Label Production Net"}).TextAlign(Align::End).Width(Entry::RateWidth),
            column(Key{"Label Production Total Output"}).TextAlign(Align::End).Width(Entry::RateWidth))
            .Gap(Entry::ColumnGap)
            .Padding({Entry::ColumnGap, 0}))
        .Gap(Theme::SmallGap)
        .Margin({0, Theme::Gap, 0, 4});
}

Node capReadOut(const Art& icon, const Binding& value) {
    return Row(Theme::Icon(icon), Theme::Body(Key{"Label Maximum Value Short"}).Wraps(false), Theme::Value(value))
        .Gap(Theme::SmallGap);
}

int barPositionOf(const Def<ResourceDefinition>& resource) {
    const auto& pinned = Client::Instance().Inventory.ResourcesInBar;
    const auto found = std::ranges::find(pinned, resource->Id, &ResourceDefinition::Id);
    return found == pinned.end() ? 0 : static_cast<int>(found - pinned.begin()) + 1;
}

} // namespace

Node ResourceScreen::layout() {
    Node items =
        Column(Theme::Banner(Key{"Label Items"}), ListOf<ItemView>(Grid(5).Gap(Theme::Gap)).As(BIND(ItemContent)),
            Theme::Body(Key{"Label No Items"}).Centered().As(BIND(NoItemsText)));
    Node resources = Column(tableHeader(Key{"Label Natural Resource"}),
        ListOf<ResourceScreenEntry>(
            Column(tableHeader(Key{"Label Manufactured Resource"}).As(BIND(ManufacturedHeader))))
            .As(BIND(ResourceContent)));
    return Theme::Menu(Key{"Title Inventory"}, OnTap(&ResourceScreen::OnBackKey), summary(),
        Theme::ScrollArea(Column(items.Gap(Theme::Gap), std::move(resources)).Gap(Theme::SmallGap))
            .Edit<ScrollView>([](ScrollView& view) { view.RewindsWhenShown = true; }));
}

Node ResourceScreen::summary() {
    const auto amount = [](bool showMax) { return Make<LiveResourceWidget>(AmountStyle{.ShowMax = showMax}); };
    return Theme::Card(Row(amount(false).As(BIND(PremiumResourceWidget)), amount(false).As(BIND(GoldResourceWidget)),
                           amount(true).As(BIND(CitizenResourceWidget)), amount(true).As(BIND(SoldierResourceWidget)))
                           .Gap(Theme::Gap)
                           .Padding({10, 0})
                           .Justify(Align::Stretch),
        Theme::Divider(),
        Theme::CenteredRow(capReadOut("Art/ResourceIcons/max food icon.png", BIND(FoodMaxTextValue)),
            capReadOut("Art/ResourceIcons/resources icon.png", BIND(ResourceMaxTextValue)))
            .Gap(48));
}

void ResourceScreen::OnCreate() {
    ListenWhileShown(&ResourceScreen::onItemCountChanged);
    ListenWhileShown(&ResourceScreen::onItemUsedCompleted);
}

void ResourceScreen::OnEnable() {
    populateAllLists();
}

void ResourceScreen::populateAllLists() {
    Inventory& inventory = Client::Instance().Inventory;
    FoodMaxTextValue->SetText(Inventory::FormatNumber(inventory.GetMaxResourceInfo(ResourceTypes::Food).MaxValue));
    ResourceMaxTextValue->SetText(
        Inventory::FormatNumber(inventory.GetMaxResourceInfo(ResourceTypes::Supply).MaxValue));

    const ResourceDatabase& database = ResourceDatabase::Instance();
    PremiumResourceWidget->SetResource(database.GetDefinitionById(ResourceIds::Gem));
    GoldResourceWidget->SetResource(database.GetDefinitionById(ResourceIds::Gold));
    CitizenResourceWidget->SetResource(database.GetDefinitionById(ResourceIds::Citizen));
    SoldierResourceWidget->SetResource(database.GetDefinitionById(ResourceIds::Swordman));
    GoldResourceWidget->SetActive(Main::Instance->IsPreMetaSaveGame);

    populateResourceList();
    populateItemList();
}

void ResourceScreen::populateResourceList() {
    auto resources = Client::Instance().Inventory.GetAllOwnedSupplyResourceDefinitions();
    std::ranges::stable_sort(resources, {}, &ResourceDefinition::Sort);

    ResourceContent->Clear();
    ManufacturedHeader->SetActive(false);
    for (size_t i = 0; i < resources.size(); ++i) {
        if (!resources[i]->Natural && !ManufacturedHeader->IsActiveSelf()) {
            ManufacturedHeader->SetParent(ResourceContent->Object());
            ManufacturedHeader->SetActive(true);
        }
        ResourceScreenEntry& entry = ResourceContent->Add("ResourceEntry: " + resources[i]->Id);
        entry.SetResource(resources[i], i % 2 == 1);
        entry.SetBarPosition(barPositionOf(resources[i]));
    }
}

void ResourceScreen::populateItemList() {
    Inventory& inventory = Client::Instance().Inventory;
    std::ranges::stable_sort(inventory.Items, {}, [](const auto& item) { return item->Definition->Priority; });

    ItemContent->Clear();
    for (const auto& item : inventory.Items)
        ItemContent->Add("ItemEntry: " + item->Id).SetItem(item);
    ItemContent->SetActive(!inventory.Items.empty());
    NoItemsText->SetActive(inventory.Items.empty());
    inventory.HasNewItems = false;
}

// A chest may have brought a resource that the player never had.
void ResourceScreen::onItemUsedCompleted(const ItemUsedCompletedEvent& e) {
    if (e.Definition->ConsumableTypeEnum != ConsumableTypes::Boost)
        populateResourceList();
}

void ResourceScreen::OnIncrementBarPosition(ResourceScreenEntry& entry) {
    std::vector<ResourceScreenEntry*> pinned = ResourceContent->Rows();
    std::erase_if(pinned, [](const ResourceScreenEntry* row) { return row->BarPosition == 0; });
    std::ranges::stable_sort(pinned, {}, &ResourceScreenEntry::BarPosition);

    if (entry.BarPosition > 0) {
        std::erase(pinned, &entry);
    } else if (std::ssize(pinned) < ResourceBar::SlotCount) {
        pinned.push_back(&entry);
    } else {
        pinned.insert(pinned.begin(), &entry);
        pinned.resize(ResourceBar::SlotCount);
    }

    auto& resourcesInBar = Client::Instance().Inventory.ResourcesInBar;
    resourcesInBar.clear();
    for (const ResourceScreenEntry* row : pinned)
        resourcesInBar.push_back(row->ResourceDefinition);
    for (ResourceScreenEntry* row : ResourceContent->Rows())
        row->SetBarPosition(barPositionOf(row->ResourceDefinition));
    UIManager::Instance->ResourceBar->SetResources(resourcesInBar);
}

} // namespace Game
