/*
 * Announces either that an island's objective is met, which unlocks the airship, or that a
 * campaign objective is. One dialog holds the content for both, and each setter first switches the
 * areas and then fills in the texts that belong to them. A setter should therefore be called each
 * time the dialog is shown.
 */
#include "ui/shell/objectives/ObjectiveMetDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "model/world/StructureDatabase.h"
#include "ui/shell/objectives/VictoryConditionItem.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node ObjectiveMetDialog::layout() {
    // Each of the two areas has a button of its own, and since the areas are never shown together,
    // the player sees just one.
    const auto okayButton = [this](const Binding& caption) {
        return Theme::PrimaryButton(caption, OnTap(&ObjectiveMetDialog::OnClose)).Named("OkayButton");
    };
    Node extraInfo = Column(Theme::Body(BIND(ExtraInfoDetails)).Centered(), okayButton(BIND(ExtraInfoButtonText)));
    Node airship = Column(Theme::Celebrated(BIND(AirshipIcon), 210), Theme::Banner(BIND(AirshipUnlockedText)),
        Theme::Body(BIND(AirshipUnlockedInfoText)).Centered(), okayButton(BIND(AirshipButtonText)));
    return Theme::Dialog(BIND(Title), OnTap(&ObjectiveMetDialog::OnClose),
        Theme::Celebrated("Art/UI/Trophy.png").As(BIND(trophy)),
        Make<Game::VictoryConditionItem>().As(BIND(VictoryConditionItem)),
        extraInfo.Gap(Theme::Gap).As(BIND(ExtraInfoArea)), airship.Gap(Theme::Gap).As(BIND(AirshipArea)));
}

void ObjectiveMetDialog::showAreas(bool isForCampaign) {
    trophy->SetActive(isForCampaign);
    VictoryConditionItem->SetActive(isForCampaign);
    ExtraInfoArea->SetActive(isForCampaign);
    AirshipArea->SetActive(!isForCampaign);
}

void ObjectiveMetDialog::SetIslandObjective() {
    showAreas(/*isForCampaign=*/false);
    Title->SetText(Localize("Title Island Objective Met"));
    AirshipUnlockedText->SetText(Localize("Label Airship Unlocked"));
    AirshipUnlockedInfoText->SetText(Localize("Label Airship Unlocked Info"));
    AirshipButtonText->SetText(Localize("Button Okay"));
    // If the definition is not found, the icon stays as it was and the texts still show.
    if (const auto airship = StructureDatabase::Instance().GetDefinitionById("Airship1"))
        AirshipIcon->Sprite = SpriteAt(airship->UIIcon);
}

void ObjectiveMetDialog::SetCampaignObjective(CampaignObjectiveTypes winningConditionType) {
    showAreas(/*isForCampaign=*/true);
    Title->SetText(Localize("Title Campaign Objective Met"));
    ExtraInfoDetails->SetText(Localize("Label Campaign Objectives Info"));
    ExtraInfoButtonText->SetText(Localize("Button Okay"));
    // The enum value serves as an index, so the status list has to be in the order of the enum and
    // hold an entry for each value: a value of 2 picks the third entry. The index is checked by
    // at, so one past the end fails there and does not read beyond the list.
    VictoryConditionItem->SetStatus(
        ObjectiveManager::Instance().GetCampaignObjectiveStatusList().at(static_cast<size_t>(winningConditionType)));
}

} // namespace Game
