/*
 * Shows an enemy's tile with two ways to deal with it, fighting or making peace, and carries out
 * the chosen one. SetInfo stores the cell and its enemy, fills in the fixed texts and the price of
 * peace, then refreshes the buttons. While the window is shown, research and resource events run
 * that refresh again. Attack and Pacify both end in showResult, which fetches loot after a success
 * and opens the result dialog.
 */
#include "ui/dialogs/encounters/EnemyInfoDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "model/economy/inventory/Inventory.h"
#include "model/world/Battle.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureEntity.h"
#include "net/commands/CommandController.h"
#include "ui/dialogs/encounters/EncounterLayout.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/widgets/CostArea.h"
#include "view/world/TerrainCell.h"

namespace Game {
namespace {

constexpr Color Green{0, 0.5f, 0};
constexpr double PoorOdds = 0.35, GoodOdds = 0.75;
// Anything less would be written without a digit.
constexpr double LeastOddsShown = 0.00005;

} // namespace

Node EnemyInfoDialog::layout() {
    Node combat = Theme::Card(
        Theme::CenteredRow(Theme::Icon(Encounter::AttackPowerIcon), Theme::SectionTitle(Key{"Label Combat"})),
        Grid(2, Encounter::Side(Theme::Value(Key{"Label You"}), BIND(YourAttackIcon), BIND(YourAttackText)),
            Encounter::Side(Theme::Value(Key{"Label Them"}), BIND(TheirAttackIcon), BIND(TheirAttackText)))
            .As(BIND(AttackStatsArea)),
        Theme::Value(BIND(OddsOfVictoryText)).Centered().Wraps(),
        Theme::DangerButton(BIND(AttackButtonText), OnTap(&EnemyInfoDialog::Attack)).As(BIND(AttackButton)));
    Node peace =
        Theme::Card(Theme::CenteredRow(Theme::Icon(BIND(PacifistIcon)), Theme::SectionTitle(BIND(PacifistText))),
            Make<CostArea>().As(BIND(PacifistCostArea)).Justify(Align::Center),
            Theme::Value(BIND(PacifistUnavailableText)).Centered().Wraps().Tint(Palette::Red),
            Theme::PrimaryButton(BIND(PacifistButtonText), OnTap(&EnemyInfoDialog::Pacify)).As(BIND(PacifistButton)));
    return Theme::Dialog(BIND(Name), OnTap(&EnemyInfoDialog::OnBackKey),
        Encounter::Introduction(BIND(Icon), Theme::Body(BIND(FlavorText))), std::move(combat), std::move(peace));
}

// These events can change what is allowed and how strong the troops are. Their handlers refresh
// the actions but not the price of peace, which is set once in SetInfo.
void EnemyInfoDialog::OnCreate() {
    ListenWhileShown(&EnemyInfoDialog::onResearchCompleted);
    ListenWhileShown(&EnemyInfoDialog::onResearchReceived);
    ListenWhileShown(&EnemyInfoDialog::onResourceChanged);
}

void EnemyInfoDialog::SetInfo(TerrainCell& cell) {
    // Both members must be set before the rest: isAnimal reads the definition, and the update
    // methods read the cell.
    terrainCell = &cell;
    enemyDefinition = cell.TerrainEntity->Structure->EnemyDefinition;
    Name->SetText(enemyDefinition->LocalizedName());
    Icon->Sprite = SpriteAt(enemyDefinition->Icon);
    FlavorText->SetText(enemyDefinition->LocalizedFlavor());
    PacifistText->SetText(Localize(isAnimal() ? "Label Tame Wildlife" : "Label Diplomacy"));
    PacifistIcon->Sprite =
        SpriteAt(isAnimal() ? "Art/ResourceIcons/taming icon.png" : "Art/ResourceIcons/diplomacy icon.png");
    updatePacifistCost();
    updateActions();
}

bool EnemyInfoDialog::isAnimal() const {
    return enemyDefinition->EnemyTypeEnum == EnemyTypes::Animal;
}

void EnemyInfoDialog::updateActions() {
    updatePowerAndOdds();
    updatePacifistButton();
}

void EnemyInfoDialog::updatePowerAndOdds() {
    const EntityManager& entities = EntityManager::Instance();
    const Refusal attack = entities.GetAttackRefusal(terrainCell->TerrainEntity->Id);
    AttackButtonText->SetText(Encounter::ButtonCaption("Button Attack", attack));
    AttackButton->SetInteractable(attack.IsAllowed());
    // Other refusals, such as missing research, disable the button but still show the powers and
    // odds. Just an enemy that cannot be fought at all hides them.
    const bool canBeFought = attack.Reason != Refusal::Reasons::CannotBeFought;
    AttackStatsArea->SetActive(canBeFought);
    if (!canBeFought) {
        OddsOfVictoryText->Color = Palette::Red;
        OddsOfVictoryText->SetText(Localize("Label Your Troops Are Terrified"));
        // No battle is worked out for such an enemy, and the hidden power figures keep their old
        // text.
        return;
    }

    const Battle battle = entities.GetBattleOnTerrain(terrainCell->TerrainEntity->Id);
    const int64_t power = battle.EnemyPower, troops = battle.TroopPower();
    TheirAttackText->SetText(Inventory::FormatNumber(power));
    YourAttackText->SetText(Inventory::FormatNumber(troops));
    // Equal powers give black, as neither comparison holds.
    YourAttackText->Color = troops > power ? Green : troops < power ? Palette::Red : Color::Black;

    const double odds = battle.ChanceOfVictory();
    // The pattern leaves out digits that are not needed, so both ends have fixed texts. In
    // between, odds of 0.4567 are written as 45.67%.
    const std::string percentage = odds < LeastOddsShown ? "0.00%"
                                   : odds >= 1           ? "100.00%"
                                                         : Text::Format("{0:##.##}%", odds * 100);
    OddsOfVictoryText->SetText(Localize("Format Odds of Victory", percentage));
    OddsOfVictoryText->Color = odds < PoorOdds ? Palette::Red : odds < GoodOdds ? Color::Black : Green;
}

void EnemyInfoDialog::updatePacifistCost() {
    // This asks for the reason and not for IsAllowed, so a price that the player cannot pay yet is
    // still displayed. The price and the notice that replaces it are switched in opposite
    // directions, so one of them is visible.
    const bool listensToReason = EntityManager::Instance().GetPacifyRefusal(terrainCell->TerrainEntity->Id).Reason !=
                                 Refusal::Reasons::CannotBeReasonedWith;
    PacifistUnavailableText->SetText(Localize("Label They Can't Be Reasoned With"));
    PacifistUnavailableText->SetActive(!listensToReason);
    PacifistCostArea->SetActive(listensToReason);
    if (listensToReason)
        PacifistCostArea->SetCostFromList(
            EntityManager::Instance().GetPacifyCostOnTerrain(*terrainCell->TerrainEntity));
}

void EnemyInfoDialog::updatePacifistButton() {
    const Refusal peace = EntityManager::Instance().GetPacifyRefusal(terrainCell->TerrainEntity->Id);
    PacifistButtonText->SetText(Encounter::ButtonCaption(isAnimal() ? "Button Tame" : "Button Give Resources", peace));
    PacifistButton->SetInteractable(peace.IsAllowed());
}

void EnemyInfoDialog::Attack() {
    // The attempt hands back the changes on both sides through these two variables, which
    // showResult passes on to the result dialog.
    int64_t enemyDelta = 0, playerDelta = 0;
    const bool wasWon =
        EntityManager::Instance().TryAttackTerrain(terrainCell->TerrainEntity->Id, enemyDelta, playerDelta);
    showResult(wasWon, false, enemyDelta, playerDelta);
}

void EnemyInfoDialog::Pacify() {
    // Peace has no losses to report, hence the two zeros. The result of the attempt takes the
    // place of a victory.
    showResult(EntityManager::Instance().TryPacifyTerrain(terrainCell->TerrainEntity->Id), true, 0, 0);
}

void EnemyInfoDialog::showResult(bool wasWon, bool wasPacified, int64_t enemyDelta, int64_t playerDelta) {
    // The values and the enemy's definition are copied because, after a success, this runs when
    // the server has answered. By then this method has returned, and SetInfo may have stored
    // another enemy.
    const auto show = [=, enemy = enemyDefinition](const std::vector<Loot>& loot) {
        UIManager::Instance->ShowBattleResultDialog(enemy, enemyDelta, playerDelta, loot, wasPacified, wasWon);
    };
    // A failure has no loot to wait for, so the result is shown at once with an empty list and the
    // cell is left alone.
    if (!wasWon)
        return show({});
    // The cell is brought up to date before the request, so the map does not wait for the loot to
    // arrive.
    terrainCell->UpdateBattleResult();
    CommandController::Instance().GetLoot(
        enemyDefinition->LootPoolRuntimeEnum, UIManager::Instance->WaitForServer(show));
}

} // namespace Game
