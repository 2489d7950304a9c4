/*
 * Fills one dialog for two occasions: a relic just found, and a found relic looked at again.
 * SetRelic stores the collection and whether it was just completed, and OnClose reads both, so
 * SetRelic must run before the dialog can be closed.
 */
#include "ui/dialogs/relics/RelicInfoDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "model/economy/relics/RelicCollectionDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node RelicInfoDialog::layout() {
    return Theme::Dialog(BIND(Title), {}, Theme::Celebrated(BIND(Icon), 170),
        Theme::Heading(BIND(RelicName)).FontSize(38).Centered(),
        Theme::Body(BIND(RelicDescription)).FontSize(25).Centered().Padding({24, 0, 24, 8}),
        Theme::PrimaryButton(BIND(ButtonText), OnTap(&RelicInfoDialog::OnClose)).Named("OkayButton").Margin({0, 6}));
}

void RelicInfoDialog::SetRelic(
    const Def<RelicCollectionDefinition>& collection, int relicID, bool isNew, bool completesCollection) {
    relicCollection = collection;
    justCompletedCollection = completesCollection;
    // The title and the button text both follow isNew; picture, name and story are the same either
    // way.
    Title->SetText(Localize(isNew ? "Title Relic Found" : "Title Relic Info"));
    ButtonText->SetText(Localize(isNew ? "Button Yay" : "Button Okay"));
    Icon->Sprite = SpriteAt(collection->GetRelicIcon(relicID));
    RelicName->SetText(collection->GetRelicName(relicID));
    RelicDescription->SetText(collection->GetRelicFlavor(relicID));
}

void RelicInfoDialog::OnClose() {
    // Hides itself first, so this dialog is already gone when the completion dialog is asked for.
    SetActive(false);
    if (justCompletedCollection)
        UIManager::Instance->ShowRelicCollectionCompletedDialog(relicCollection);
}

} // namespace Game
