#pragma once

#include "engine/canvas/PooledList.h"
#include "ui/shell/GameView.h"

namespace Game {

// One statistic of the campaign.
class GameResultCategoryRow : public GameView {
public:
    Label* StatText = nullptr;
    Label* StatValue = nullptr;
    SceneObject* RowHighlight = nullptr;

    void SetData(const std::string& statText, const std::string& statValue, bool isEvenRow);

private:
    Node layout() override;
};

// A group of the campaign's statistics under a heading.
class GameResultCategory : public GameView {
public:
    struct Stat {
        std::string Name;
        std::string Value;
    };

    Label* Header = nullptr;
    PooledList<GameResultCategoryRow>* RowArea = nullptr;

    void SetData(const std::string& header, const std::vector<Stat>& rowData);

private:
    Node layout() override;
};

} // namespace Game
