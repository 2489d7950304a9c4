/*
 * Runs a dialog with two faces, a question for a rating and a request for feedback. Private ask
 * switches between them: Setup starts with the rating, and the low-star button moves on to
 * feedback without closing. Rating and writing a mail both end by hiding the dialog.
 */
#include "ui/dialogs/retention/RateUsDialog.h"

#include "core/data/LocalizationDatabase.h"
#include "core/state/Client.h"
#include "engine/device/Device.h"
#include "model/economy/variables/AppVariablesDefinition.h"
#include "model/goals/RetentionManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node RateUsDialog::layout() {
    Node stars = Theme::CenteredRow().Margin({0, 10});
    for (const float size : {70.f, 88.f, 110.f, 88.f, 70.f})
        stars.Add(Theme::Icon("Art/UI/Star.png", size));

    // Shared by the five-star button and the plain rating button on the feedback face, so both log
    // a success and open the store address.
    const Action rate = OnTap(&RateUsDialog::PressRateGame);
    return Theme::Dialog(BIND(Title), OnTap(&RateUsDialog::PressClose), stars.As(BIND(RateUsImage)),
        Theme::Icon("Art/UI/Mail.png", 130).As(BIND(ImproveUsImage)).AlignX(Align::Center),
        Theme::Body(BIND(RateUsText)).Centered().Tint(Palette::Ink),
        Theme::CenteredRow(Theme::SecondaryButton(Key{"Button RateUsLowStar"}, OnTap(&RateUsDialog::PressLowStars))
                               .As(BIND(LowStarButton)),
            Theme::PrimaryButton(Key{"Button RateUsFiveStar"}, rate).As(BIND(FiveStarButton)),
            Theme::SecondaryButton(Key{"Button RateUs"}, rate).As(BIND(RateUsButton)),
            Theme::PrimaryButton(Key{"Button RateUsEmail"}, OnTap(&RateUsDialog::PressEmail)).As(BIND(EmailButton)))
            .Margin({0, 6}));
}

void RateUsDialog::ask(Question question) {
    const bool isRating = question == Question::Rating;
    Title->SetText(Localize(isRating ? "Title RateUs" : "Title RateUsImprove"));
    RateUsText->SetText(Localize(isRating ? "Label RateUs" : "Label RateUsImprove"));
    // Both groups are set on each call, one the reverse of the other, so Setup also undoes a
    // feedback face left from an earlier showing.
    for (SceneObject* part : {RateUsImage, FiveStarButton, LowStarButton})
        part->SetActive(isRating);
    for (SceneObject* part : {ImproveUsImage, EmailButton, RateUsButton})
        part->SetActive(!isRating);
}

void RateUsDialog::PressRateGame() {
    RetentionManager::Instance().LogRateUsSuccess();
    Device::OpenAddress(Client::Instance().CurrentAppVariables->UrlAndroidApp);
    PressClose();
}

void RateUsDialog::PressEmail() {
    // The blank line sets the player's own words apart from the opening text.
    UIManager::Instance->ShowContactSupport(Localize("Label Game Improvement Feedback") + "\n\n", "rate_feedback");
    PressClose();
}

} // namespace Game
