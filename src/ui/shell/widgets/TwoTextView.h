#pragma once

#include "ui/shell/GameView.h"

namespace Game {

// A line with a name on the left and its value on the right.
class TwoTextView : public GameView {
public:
    Label* FirstText = nullptr;
    Label* SecondText = nullptr;

    void SetText(std::string first, std::string second);

private:
    Node layout() override;
};

} // namespace Game
