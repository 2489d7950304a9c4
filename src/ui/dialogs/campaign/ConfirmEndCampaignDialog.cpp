/*
 * Asks the player to confirm the end of the campaign and shows the victory points it is worth. The
 * layout binds the text and the amount, SetData fills them, and the confirm button passes the
 * decision on to Main.
 */
#include "ui/dialogs/campaign/ConfirmEndCampaignDialog.h"

#include "core/app/Main.h"
#include "core/data/LocalizationDatabase.h"
#include "model/economy/resources/ResourceDatabase.h"
#include "model/economy/resources/ResourceIds.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/widgets/ResourceWidget.h"

namespace Game {

Node ConfirmEndCampaignDialog::layout() {
    const AmountStyle prize{.ShowMax = false, .IconSize = 72, .FontSize = 48};
    return Theme::Dialog(Key{"Title Confirm End Campaign"}, OnTap(&ConfirmEndCampaignDialog::OnClose),
        Theme::Body(BIND(Info)).Centered().Tint(Palette::Ink).Margin({8, 6, 8, 0}),
        Theme::Card(Make<ResourceWidget>(prize).As(BIND(VictoryPoints)).AlignX(Align::Center)),
        Theme::DangerButton(Key{"Button End Campaign"}, OnTap(&ConfirmEndCampaignDialog::OnEndCampaign))
            .Named("ConfirmButton")
            .Margin({0, 6}));
}

void ConfirmEndCampaignDialog::SetData(int64_t totalVP) {
    Info->SetText(Text::Format("{0}\n\n{1}", Localize("Label Confirm End Campaign"), Localize("Label Victory Points")));
    VictoryPoints->SetResource(ResourceDatabase::Instance().GetDefinitionById(ResourceIds::VictoryPoints));
    // The total serves as both amount and maximum; the style hides the maximum, so a single number
    // is shown.
    VictoryPoints->SetValues(totalVP, totalVP);
}

void ConfirmEndCampaignDialog::OnEndCampaign() {
    // The dialog is hidden before the campaign ends, so it is already out of the way of whatever
    // EndCampaign does.
    SetActive(false);
    Main::Instance->EndCampaign();
}

} // namespace Game
