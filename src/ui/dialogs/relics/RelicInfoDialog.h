#pragma once

#include "core/data/Def.h"
#include "ui/shell/Window.h"

namespace Model {
struct RelicCollectionDefinition;
}

namespace Game {

// One relic's picture, name and story.
class RelicInfoDialog : public Window {
public:
    Label* Title = nullptr;
    Picture* Icon = nullptr;
    Label* RelicName = nullptr;
    Label* RelicDescription = nullptr;
    Label* ButtonText = nullptr;

    void SetRelic(const Def<RelicCollectionDefinition>& collection, int relicID, bool isNew, bool completesCollection);
    // The celebration of a completed collection follows.
    void OnClose();

private:
    void OnBackKey() override { OnClose(); }
    Node layout() override;

    Def<RelicCollectionDefinition> relicCollection;
    bool justCompletedCollection = false;
};

} // namespace Game
