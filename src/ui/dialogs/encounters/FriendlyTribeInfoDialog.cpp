/*
 * Shows a friendly tribe's tile and lets the player hand over the resources it asks for. SetInfo
 * stores the cell, lets describe pick the texts from the structure's id and the current map
 * objective, and then fills in the price and the button. Changes in resources refresh just the
 * button. After a successful Assist, the dialog is either opened anew for the same cell or left
 * for the action menu.
 */
#include "ui/dialogs/encounters/FriendlyTribeInfoDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/GameEvents.h"
#include "model/goals/ObjectiveManager.h"
#include "model/world/EnemyDefinition.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureEntity.h"
#include "ui/dialogs/encounters/EncounterLayout.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/objectives/ObjectiveMetDialog.h"
#include "ui/shell/widgets/CostArea.h"
#include "view/world/TerrainCell.h"

namespace Game {

Node FriendlyTribeInfoDialog::layout() {
    return Theme::Dialog(BIND(Name), OnTap(&FriendlyTribeInfoDialog::OnBackKey),
        Encounter::Introduction(BIND(Icon), Theme::Body(BIND(FlavorText))),
        Theme::Body(BIND(AssistanceInfoText)).Tint(Palette::Ink).Padding({6, 4}),
        Theme::Card(Theme::SectionTitle(BIND(AssistanceText)),
            Make<CostArea>().As(BIND(AssistCostArea)).Justify(Align::Center),
            Theme::PrimaryButton(Key{"Button Give Resources"}, OnTap(&FriendlyTribeInfoDialog::Assist))
                .As(BIND(AssistButton)))
            .As(BIND(AssistanceArea)));
}

void FriendlyTribeInfoDialog::OnCreate() {
    ListenWhileShown(&FriendlyTribeInfoDialog::onResourceChanged);
}

void FriendlyTribeInfoDialog::SetInfo(TerrainCell& cell) {
    // The button's update and Assist read this pointer, so it is stored before anything else.
    terrainCell = &cell;
    const EnemyDefinition& ally = *cell.TerrainEntity->Structure->EnemyDefinition;
    describe(ally.Id);
    Name->SetText(ally.LocalizedName());
    Icon->Sprite = SpriteAt(ally.Icon);
    FlavorText->SetText(ally.LocalizedFlavor());
    AssistCostArea->SetCostFromList(EntityManager::Instance().GetAssistCostOnTerrain(*cell.TerrainEntity));
    updateAssistButton();
}

void FriendlyTribeInfoDialog::describe(const std::string& allyId) {
    // Writes one text, or two with a blank line between them when a second key is given.
    const auto tell = [this](const char* key, const char* secondKey = nullptr) {
        AssistanceInfoText->SetText(
            secondKey ? Text::Format("{0}\n\n{1}", Localize(key), Localize(secondKey)) : Localize(key));
    };
    const auto askForHelp = [this](const char* key) {
        AssistanceText->SetText(Localize(key));
        AssistanceArea->SetActive(true);
    };

    // Hidden first, so that the area with the price and button comes back just in the branches
    // that call askForHelp. Otherwise it could remain from a tile shown earlier.
    AssistanceArea->SetActive(false);
    const MapObjectiveTypes objective = ObjectiveManager::Instance().CurrentMapObjective();
    // This narrower test has to stand before the plain "FriendlyBase" one, which would otherwise
    // catch the base during SaveTribe as well and leave out the request for help.
    if (allyId == "FriendlyBase" && objective == MapObjectiveTypes::SaveTribe) {
        tell("Label Friendly Tribe Info", "Label Friendly Tribe Airship Info");
        askForHelp("Label Their Airship Cost");
    } else if (allyId == "FriendlyBase") {
        const bool isRebuilding =
            objective == MapObjectiveTypes::RebuildTribe || objective == MapObjectiveTypes::TidesOfResistance;
        // Under the two rebuilding objectives the base gets a second paragraph; under others the
        // null key leaves the general text alone.
        tell("Label Friendly Tribe Info", isRebuilding ? "Label Friendly Tribe Rebuild Info" : nullptr);
    } else if (allyId == "FriendlyBaseHelped") {
        tell("Label Friendly Tribe Info Finished");
    } else if (allyId == "FriendlyRubble") {
        tell("Label Friendly Tribe Info", "Label Friendly Tribe Airship Info");
    } else if (allyId == "FriendlyConstruction") {
        tell("Label Friendly Tribe Monument Info");
        askForHelp("Label Monument Build Cost");
    } else if (allyId == "FriendlyMonument1" || allyId == "FriendlyMonument2" || allyId == "FriendlyMonument3") {
        tell("Label Friendly Tribe Monument Info Finished");
    }
}

// The rule lives in EntityManager; asking it again after each resource change enables the button
// as soon as the price can be paid.
void FriendlyTribeInfoDialog::updateAssistButton() {
    AssistButton->SetInteractable(
        EntityManager::Instance().GetAssistRefusal(terrainCell->TerrainEntity->Id).IsAllowed());
}

void FriendlyTribeInfoDialog::Assist() {
    // A failed attempt leaves the tile and the dialog as they were.
    if (!EntityManager::Instance().TryAssistTerrain(terrainCell->TerrainEntity->Id))
        return;
    terrainCell->UpdateBattleResult();
    UIManager& ui = *UIManager::Instance;
    // Helping can change the structure on the tile, so the dialog is filled again to describe what
    // stands there now. It gives way to the action menu when the tile is no longer in use or when
    // the dialog for a met objective is already up.
    if (terrainCell->TerrainEntity->InUse() && !ui.ObjectiveMetDialog->IsActiveSelf())
        ui.ShowFriendlyTribeInfoDialog(*terrainCell);
    else
        ui.ShowActionMenu();
}

} // namespace Game
