#pragma once

#include "ui/shell/Window.h"

namespace Game {

// Asks for a rating, and turns into a request for feedback if the answer is less than five stars.
class RateUsDialog : public Window {
public:
    Label* Title = nullptr;
    Label* RateUsText = nullptr;
    SceneObject* RateUsImage = nullptr;
    SceneObject* ImproveUsImage = nullptr;
    SceneObject* FiveStarButton = nullptr;
    SceneObject* LowStarButton = nullptr;
    SceneObject* RateUsButton = nullptr;
    SceneObject* EmailButton = nullptr;

    void Setup() { ask(Question::Rating); }
    void PressRateGame();
    void PressLowStars() { ask(Question::Feedback); }
    void PressEmail();
    void PressClose() { SetActive(false); }

private:
    enum class Question { Rating, Feedback };

    Node layout() override;
    void OnBackKey() override { PressClose(); }
    void ask(Question question);
};

} // namespace Game
