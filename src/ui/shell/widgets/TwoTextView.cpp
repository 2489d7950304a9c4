/*
 * Puts two labels in one row, where the first grows and so pushes the second to the far end.
 */
#include "ui/shell/widgets/TwoTextView.h"

#include "ui/shell/theme/Theme.h"

namespace Game {

Node TwoTextView::layout() {
    return Row(Theme::Body(BIND(FirstText)).Grow(), Theme::Value(BIND(SecondText))).Gap(Theme::Gap);
}

void TwoTextView::SetText(std::string first, std::string second) {
    FirstText->SetText(std::move(first));
    SecondText->SetText(std::move(second));
}

} // namespace Game
