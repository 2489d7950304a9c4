/*
 * Fills a titled block of name and value lines from a list that is emptied and refilled on each
 * call, so one block can show new data again and again.
 */
#include "ui/dialogs/campaign/GameResultCategory.h"

#include "ui/shell/theme/Theme.h"

namespace Game {

Node GameResultCategoryRow::layout() {
    return Row(Node().Overlay().Background({.Fill = Palette::Row, .Radius = 10}).As(BIND(RowHighlight)),
        Theme::Body(BIND(StatText)).Grow(), Theme::Value(BIND(StatValue)))
        .Gap(Theme::Gap)
        .Padding({14, 6});
}

void GameResultCategoryRow::SetData(const std::string& statText, const std::string& statValue, bool isEvenRow) {
    StatText->SetText(statText);
    StatValue->SetText(statValue);
    RowHighlight->SetActive(isEvenRow);
}

Node GameResultCategory::layout() {
    return Column(Theme::SectionTitle(BIND(Header)), ListOf<GameResultCategoryRow>(Column()).As(BIND(RowArea)))
        .Gap(Theme::SmallGap);
}

void GameResultCategory::SetData(const std::string& header, const std::vector<Stat>& rowData) {
    Header->SetText(header);
    RowArea->Clear();
    // Shading follows the index, counted from zero: with three rows, the first and third are
    // highlighted and the second stays plain.
    for (size_t i = 0; i < rowData.size(); ++i)
        RowArea->Add("Stat").SetData(rowData[i].Name, rowData[i].Value, i % 2 == 0);
}

} // namespace Game
