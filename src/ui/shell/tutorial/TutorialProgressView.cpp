/*
 * Shows the tutorial's title over a list of requirement entries, built from the definition's
 * ReqConditionList. SetTutorial decides whether there is a checklist at all and rebuilds the rows,
 * while each entry then follows its own condition. A tap on the title hides or shows the rows
 * without removing them, so they go on listening.
 */
#include "ui/shell/tutorial/TutorialProgressView.h"

#include "core/util/Text.h"
#include "model/goals/TutorialDefinition.h"
#include "model/goals/TutorialManager.h"
#include "ui/shell/theme/Theme.h"
#include "ui/shell/tutorial/TutorialProgressEntry.h"

namespace Game {
namespace {

constexpr float CaretWhenOpen = 180;

} // namespace

Node TutorialProgressView::layout() {
    Node header = Row(Theme::Heading(BIND(TitleText)).FontSize(28).Tint(Palette::Header).Grow(),
        Theme::Caret(28, Palette::Header).Rotation(CaretWhenOpen).As(BIND(OpenCloseCaret)));
    header.Gap(Theme::Gap).Padding({16, 0, 14, 0}).MinHeight(Theme::SmallestTouchTarget);
    // Only the title takes touches: the tiles under the list can still be tapped.
    return Column(Node().Overlay().Background(Theme::Surfaces::Slip).IgnoresTouches(),
        Theme::Pressable(std::move(header), OnTap(&TutorialProgressView::OnToggleView)).Named("ToggleButton"),
        ListOf<TutorialProgressEntry>(Column().IgnoresTouches()).As(BIND(EntryList)))
        .MinWidth(280)
        .MaxWidth(440)
        .Padding({0, 2})
        .Margin({10, 104, 0, 0})
        .Anchor(Align::Start, Align::Start);
}

// A reward part or one without a title has no checklist: the view hides and leaves its rows
// untouched. It does not show itself again, so the caller activates it beforehand.
void TutorialProgressView::SetTutorial(const TutorialDefinition& definition, bool syncRequirements) {
    const std::string title = definition.LocalizedName();
    HasActiveTutorial = !definition.IsReward() && !title.empty();
    if (!HasActiveTutorial)
        return SetActive(false);

    TitleText->SetText(title);
    // Requirements are listed for the first part only; for a later part just the title changes and
    // the rows stay.
    if (definition.Part != 1)
        return;
    // Rows let go of their conditions before the list is cleared, as a row used again would
    // overwrite its condition while still registered with it.
    for (TutorialProgressEntry* entry : EntryList->Rows())
        entry->UnregisterEvents();
    EntryList->Clear();
    // Ids count from 0 in list order, so the second requirement is 1 both when asking here and
    // when its entry reports completion. Without syncing, every row starts unticked.
    for (int id = 0; const auto& requirement : definition.ReqConditionList) {
        const bool isCompleted = syncRequirements && TutorialManager::Instance().IsReqComplete(id);
        EntryList->Add(Text::Format("Requirement: {0}", id)).SetData(requirement, isCompleted, id);
        ++id;
    }
}

void TutorialProgressView::OnToggleView() {
    isViewShown = !isViewShown;
    // The caret turns from 180 degrees when open to 0 when folded.
    OpenCloseCaret->Rotation = isViewShown ? CaretWhenOpen : 0;
    for (TutorialProgressEntry* entry : EntryList->Rows())
        entry->SetActive(isViewShown);
}

} // namespace Game
