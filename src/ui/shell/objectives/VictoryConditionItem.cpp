#include "ui/shell/objectives/VictoryConditionItem.h"

#include "core/data/LocalizationDatabase.h"
#include "ui/shell/theme/Theme.h"

#include <algorithm>

namespace Game {

Node VictoryConditionItem::layout() {
    Node progress = Theme::ProgressBar(BIND(ProgressImage), BIND(ProgressText)).As(BIND(ProgressArea));
    Node info = Row(Column(Theme::Body(BIND(Description)), std::move(progress)).Gap(8).Grow(),
        Theme::Tick(44).As(BIND(CompletedMark)));
    return Theme::ListRow(Theme::Icon(BIND(Icon), 52),
        Column(Theme::Heading(BIND(Title)).FontSize(30), info.Gap(Theme::Gap).As(BIND(InfoArea))).Gap(2).Grow())
        .Padding({16, 12});
}

void VictoryConditionItem::SetStatus(const ObjectiveManager::ObjectiveStatus& status) {
    const bool isLocked = status.Title.empty();
    Icon->Sprite = SpriteAt(isLocked ? "Art/UI/Lock.png" : "Art/UI/Trophy.png");
    Title->SetText(isLocked ? Localize("Label Unknown") : status.Title);
    Title->Color = isLocked ? Palette::SoftInk : Palette::Ink;
    InfoArea->SetActive(!isLocked);
    if (isLocked)
        return;

    CompletedMark->SetActive(status.Completed);
    Description->SetText(status.Description);
    ProgressArea->SetActive(status.ProgressMax > 0);
    if (status.ProgressMax <= 0)
        return;
    ProgressText->SetText(Text::Format("{0}/{1}", status.Progress, status.ProgressMax));
    ProgressImage->FillAmount =
        std::clamp(static_cast<float>(status.Progress) / static_cast<float>(status.ProgressMax), 0.0f, 1.0f);
}

} // namespace Game
