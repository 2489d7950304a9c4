/*
 * Shows a row with a countdown for each running boost. The bar adds and removes rows, while each
 * row listens for itself and reads its remaining time from the inventory. Rows are found again by
 * their object name, which is built from the boost's base id.
 */
#include "ui/shell/hud/ActiveBoostBar.h"

#include "core/state/Client.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/economy/items/ItemDatabase.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/TimeTexts.h"

namespace Game {
namespace {

// Both add and find must build the name here, or a row could not be found again and would be added
// twice.
std::string rowName(const std::string& baseId) {
    return "Boost: " + baseId;
}

} // namespace

Node ActiveBoostItem::layout() {
    return Row(Theme::Icon(BIND(Icon), 42), Theme::LightText(BIND(TimeRemaining)))
        .Gap(Theme::SmallGap)
        .Padding({8, 5, 14, 5})
        .Background(Theme::Surfaces::Plate);
}

void ActiveBoostItem::OnCreate() {
    ListenWhileShown(&ActiveBoostItem::onBoostTimeAdded);
    ListenWhileShown(&ActiveBoostItem::onProcessGameUpdate);
}

void ActiveBoostItem::SetBoost(Def<ConsumableDefinition> definition) {
    // The boost has to be stored before updateTimer, which reads its id.
    boost = std::move(definition);
    Icon->Sprite = SpriteAt(boost->Icon);
    updateTimer();
}

void ActiveBoostItem::updateTimer() {
    TimeRemaining->SetText(
        TimeTexts::Short(Client::Instance().Inventory.GetBoostTimeRemainingInSeconds(boost->BaseId)));
}

Node ActiveBoostBar::layout() {
    return ListOf<ActiveBoostItem>(Column().Gap(Theme::SmallGap).AlignItems(Align::End))
        .As(BIND(activeBoostItemPool))
        .IgnoresTouches();
}

void ActiveBoostBar::OnCreate() {
    // A starting game must refill the bar even while it is hidden. The other two events can be
    // missed then, because OnEnable refills the list.
    ListenAlways(&ActiveBoostBar::onGameStarting);
    ListenWhileShown(&ActiveBoostBar::onBoostTimeAdded);
    ListenWhileShown(&ActiveBoostBar::onBoostTimeEnded);
}

void ActiveBoostBar::refill() {
    activeBoostItemPool->Clear();
    for (const auto& [id, boost] : Client::Instance().Inventory.ActiveBoosts)
        add(boost.BaseBoost->BaseId);
}

ActiveBoostItem* ActiveBoostBar::find(const std::string& baseId) const {
    for (ActiveBoostItem* item : activeBoostItemPool->Rows())
        if (item->Object().Name == rowName(baseId))
            return item;
    return nullptr;
}

void ActiveBoostBar::add(const std::string& baseId) {
    Def<ConsumableDefinition> definition = ItemDatabase::Instance().GetDefinitionById(baseId);
    // An unknown id gets no row. A boost that is already listed gets no second one either; its row
    // hears the same event and updates its own time.
    if (definition && !find(baseId))
        activeBoostItemPool->Add(rowName(baseId)).SetBoost(std::move(definition));
}

void ActiveBoostBar::onBoostTimeAdded(const BoostTimeAddedEvent& e) {
    add(e.Id);
}

void ActiveBoostBar::onBoostTimeEnded(const BoostTimeEndedEvent& e) {
    // The boost may have no row, in which case there is nothing to remove.
    if (ActiveBoostItem* item = find(e.Id))
        activeBoostItemPool->Remove(*item);
}

} // namespace Game
