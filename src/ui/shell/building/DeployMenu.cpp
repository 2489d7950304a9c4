/*
 * Runs the bar for placing buildings or demolishing them, two modes that share the same widgets.
 * Each mode starts through begin, which wipes the previous selection, and then fills in its own
 * icon and hint. Later changes of the selection or of resources lead to CanConfirm, and its answer
 * sets both the tint and the touch state of the confirm button.
 */
#include "ui/shell/building/DeployMenu.h"

#include "core/data/LocalizationDatabase.h"
#include "core/services/AudioManager.h"
#include "core/state/GameEvents.h"
#include "model/world/EntityManager.h"
#include "model/world/StructureDefinition.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/popups/GenericDialog.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/CostArea.h"

namespace Game {
namespace {

constexpr Color DisabledGray{0.25f, 0.25f, 0.25f, 1};

} // namespace

Node DeployMenu::layout() {
    Node cancel = Theme::DangerButton(Key{"Button Cancel"}, [] { UIManager::Instance->CancelDeploy(); });
    Node confirm = Theme::PrimaryButton(Key{"Button Confirm"}, [] { UIManager::Instance->ConfirmDeploy(); });
    // Kept so that setCanConfirm can tint the button's own element, apart from making it
    // interactable.
    ConfirmImage = &confirm.Get();
    Node details = Column(Theme::Heading(BIND(TitleText)).FontSize(28).Tint(Palette::Header),
        Make<Game::CostArea>().As(BIND(CostArea)), Theme::Note(BIND(HintText)));
    Node bar = Column(Row(Theme::Portrait(BIND(Icon), 100), details.Gap(4).Grow()).Gap(14),
        Theme::CenteredRow(cancel.Named("CancelButton"), confirm.As(BIND(ConfirmButton))));
    return Stack(
        bar.Gap(Theme::Gap).Padding(16).Margin(10).MaxWidth(700).AlignY(Align::End).Background(Theme::Surfaces::Slip));
}

void DeployMenu::OnCreate() {
    ListenWhileShown(&DeployMenu::onResourceChanged);
}

// A question about the selection has to be answered first.
void DeployMenu::OnBackKey() {
    UIManager::Instance->CancelDeploy();
}

void DeployMenu::SetDeployStructure(const Def<StructureDefinition>& definition) {
    // This has to come first, since begin sets structure to null.
    begin(/*isPlacing=*/true, "Label Total Build Cost");
    structure = definition;
    Icon->Sprite = SpriteAt(definition->UIIcon);
    HintText->SetText(Localize("Format Placement Hint", definition->LocalizedName()));
    CostArea->SetCostFromStructure(definition, 0);
}

void DeployMenu::SetDeleteMode() {
    begin(/*isPlacing=*/false, "Label Demolition Mode");
    Icon->Sprite = SpriteAt("Art/UI/Demolish.png");
    HintText->SetText(Localize("Label Demolition Hint"));
}

void DeployMenu::begin(bool isPlacing, const char* titleKey) {
    isDeployMode = isPlacing;
    structure = nullptr;
    selectCount = 0;
    TitleText->SetText(Localize(titleKey));
    CostArea->SetActive(isPlacing);
    // Nothing is selected yet, so confirming stays off until SetSelectCount reports a selection.
    setCanConfirm(false);
}

void DeployMenu::ClearDeployStructure() {
    // With no structure CanConfirm refuses while placing, even though the mode and the count are
    // left as they were.
    structure = nullptr;
    CostArea->SetActive(false);
    CostArea->ClearCost();
    setCanConfirm(false);
}

void DeployMenu::SetSelectCount(int count) {
    selectCount = count;
    AudioManager::Instance->PlaySelectLand();
    updateConfirmButton();
}

void DeployMenu::onResourceChanged(const ResourceChangedEvent&) {
    // Demolition depends on the count alone, so a change of resources cannot alter its answer.
    if (isDeployMode)
        updateConfirmButton();
}

bool DeployMenu::CanConfirm() const {
    if (!isDeployMode)
        return selectCount > 0;
    // The null test guards the dereference after the structure has been cleared. The quote covers
    // the whole selection: with 3 tiles picked, the player must be able to build all 3, not just
    // one more.
    return structure && EntityManager::Instance().QuoteBuild(*structure, selectCount).Refusal.IsAllowed();
}

void DeployMenu::updateConfirmButton() {
    setCanConfirm(CanConfirm());
}

void DeployMenu::setCanConfirm(bool canConfirm) {
    ConfirmImage->Tint = canConfirm ? Color::White : DisabledGray;
    ConfirmButton->SetInteractable(canConfirm);
}

} // namespace Game
