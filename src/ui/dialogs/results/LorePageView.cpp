/*
 * Shows one page of lore, with its heading and text found through keys built from the lore id.
 */
#include "ui/dialogs/results/LorePageView.h"

#include "core/data/LocalizationDatabase.h"
#include "ui/shell/theme/Theme.h"

namespace Game {

Node LorePageView::layout() {
    return Theme::Dialog(BIND(TitleText), OnTap(&LorePageView::Hide),
        Theme::Card(Theme::SectionTitle(BIND(LoreTitleText)), Theme::Body(BIND(LoreText))));
}

void LorePageView::SetData(const std::string& loreId) {
    TitleText->SetText(Localize("Title Lore"));
    // An id of "7" looks up "Lore 7 Title" and "Lore 7 Text".
    LoreTitleText->SetText(Localize(Text::Format("Lore {0} Title", loreId)));
    LoreText->SetText(Localize(Text::Format("Lore {0} Text", loreId)));
}

} // namespace Game
