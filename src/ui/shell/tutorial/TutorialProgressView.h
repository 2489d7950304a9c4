#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/GameView.h"

namespace Model {
struct TutorialDefinition;
}

namespace Game {

class TutorialProgressEntry;

// The running tutorial's title and checklist, which folds away at a tap on the title.
class TutorialProgressView : public GameView {
public:
    Label* TitleText = nullptr;
    Element* OpenCloseCaret = nullptr;
    PooledList<TutorialProgressEntry>* EntryList = nullptr;

    // There is a checklist to show.
    bool HasActiveTutorial = false;

    // The checklist is that of a tutorial's first part. Syncing ticks what has been met before.
    void SetTutorial(const TutorialDefinition& definition, bool syncRequirements);
    void OnToggleView();

private:
    Node layout() override;

    bool isViewShown = true;
};

} // namespace Game
