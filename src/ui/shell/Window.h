#pragma once

#include "ui/shell/GameView.h"

namespace Game {

// A view that the player sees as a screen of its own. The back key goes to the open window that lies over all others,
// and to no other; and a burst of taps that began on another window reaches nothing on this one.
class Window : public GameView {
public:
    Window();
    ~Window() override;

    bool IsBackButtonEnabled = true;

    // The open windows on the frontmost layer of the canvas, from the bottom up.
    static std::vector<Window*> Open();
    // The last of them; null when that layer shows none.
    static Window* Top();
    // Hands the back key to the top window. The UI manager calls it once a frame.
    static void RouteBackKey();
    // Tells the canvas whenever another window comes on top, or the top one is shown again or asks anew. The UI
    // manager has the canvas call it.
    static void WatchTop();

    // What the window shows has become a new question, as when a dialog is filled again while it shows: a burst of
    // taps on the one before reaches nothing on it.
    void AskAnew() { ++question; }

protected:
    // Leaves the window the way its one way on goes, or does nothing where that way would spend, end or skip something.
    // Unless a window says otherwise, that way is back to the map.
    virtual void OnBackKey();
    // Every frame in which the back key was not handled here.
    virtual void OnUpdate() {}

private:
    class Showings;

    void OnBuilt() final;
    void OnFrame() final;

    // Counts the showings and the questions asked in them.
    unsigned question = 0;
};

} // namespace Game
