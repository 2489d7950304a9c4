/*
 * Shows how a fight or a peace attempt ended. SetInfo does all the filling: it picks the title,
 * writes both losses and switches between the victory area and the defeat area, which share the
 * dialog. Both areas' buttons and the back key end in CloseDialog, which brings back the action
 * menu and then raises the closing event.
 */
#include "ui/dialogs/results/BattleResultDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "core/util/FastRandom.h"
#include "model/economy/inventory/Inventory.h"
#include "model/world/EnemyDefinition.h"
#include "ui/dialogs/encounters/EncounterLayout.h"
#include "ui/shell/UIManager.h"

namespace Game {
namespace {

// Tips are numbered from 1, so the keys end in 1 to 5. A further tip needs both its text and a
// higher count here.
constexpr int DefeatTipCount = 5;

const char* titleKey(const EnemyDefinition& enemy, bool wasPacified, bool wasWon) {
    // The kind of enemy matters only for a pacifying attempt. A lost one against an animal gives
    // "Title Taming Failed"; a lost plain fight gives "Title Defeat" for an animal too.
    if (!wasPacified)
        return wasWon ? "Title Victory" : "Title Defeat";
    if (enemy.EnemyTypeEnum == EnemyTypes::Animal)
        return wasWon ? "Title Taming Successful" : "Title Taming Failed";
    return wasWon ? "Title Diplomacy Successful" : "Title Diplomacy Failed";
}

// Under the heading of losses, next to the sign of strength: the power lost, as no strength is below nothing.
std::string lossText(int64_t delta) {
    // A delta of -250 is shown as 250, without its sign.
    return Inventory::FormatNumber(std::abs(delta));
}

} // namespace

Node BattleResultDialog::layout() {
    const Action close = OnTap(&BattleResultDialog::CloseDialog);
    Node losses = Theme::Card(Theme::SectionTitle(Key{"Label Losses"}),
        Grid(2, Encounter::Side(Theme::Value(Key{"Label You"}), BIND(YourAttackIcon), BIND(YourLosesText)),
            Encounter::Side(Theme::Value(Key{"Label Them"}), BIND(TheirAttackIcon), BIND(TheirLosesText))));
    Node victory = Column(Theme::SectionTitle(Key{"Label You Got Loot"}).As(BIND(LootText)),
        LootWidget::List().As(BIND(LootArea)), Theme::PrimaryButton(Key{"Button Yay"}, close).Named("VictoryButton"));
    Node defeat = Column(Theme::Body(BIND(TipText)).Centered().Padding({10, 6}),
        Theme::SecondaryButton(Key{"Button Okay"}, close).Named("DefeatButton"));
    return Theme::Dialog(BIND(Title), {}, Theme::Portrait(BIND(Icon), 168).AlignX(Align::Center), std::move(losses),
        victory.Gap(Theme::Gap).As(BIND(VictoryArea)), defeat.Gap(Theme::Gap).As(BIND(DefeatArea)));
}

void BattleResultDialog::SetInfo(const Def<EnemyDefinition>& enemyDefinition, int64_t enemyDelta, int64_t playerDelta,
    const std::vector<Loot>& loot, bool wasPacified, bool wasWon) {
    Title->SetText(Localize(titleKey(*enemyDefinition, wasPacified, wasWon)));
    Icon->Sprite = SpriteAt(enemyDefinition->Icon);
    TheirLosesText->SetText(lossText(enemyDelta));
    YourLosesText->SetText(lossText(playerDelta));
    VictoryArea->SetActive(wasWon);
    DefeatArea->SetActive(!wasWon);
    // Set on a win as well, where it stays unseen inside the inactive defeat area.
    TipText->SetText(Localize(Text::Format("BattleResult Defeat Tip {0}", FastRandom().Next(1, DefeatTipCount + 1))));
    LootWidget::Present(*LootArea, loot);
    // Must follow Present, which leaves out hidden loot: two entries that are both hidden give no
    // rows, and the heading goes too.
    LootText->SetActive(!LootArea->Rows().empty());
}

void BattleResultDialog::CloseDialog() {
    UIManager::Instance->ShowActionMenu();
    // Tutorials wait for this spelling, though the dialog opens as "BattleResult".
    EventManager::Instance().Raise(DialogClosedEvent{.DialogName = "BattleResults"});
}

} // namespace Game
