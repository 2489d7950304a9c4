/*
 * Ties each event listener to a component on the view's own object, so that showing, hiding and
 * destroying the view adds and removes it.
 */
#include "ui/shell/GameView.h"

namespace Game {

class GameView::Subscription : public Component {
public:
    Subscription(Registration setListening, Span span)
        : Component(Unstepped{}), setListening(std::move(setListening)), span(span) {
        if (span == Span::Always) {
            this->setListening(true);
        }
    }
    // Runs for both spans, so a view destroyed while hidden asks for removal a second time.
    ~Subscription() override { setListening(false); }

protected:
    void OnEnable() override { follow(true); }
    void OnDisable() override { follow(false); }

private:
    void follow(bool isShown) const {
        if (span == Span::WhileShown) {
            setListening(isShown);
        }
    }

    Registration setListening;
    Span span;
};

void GameView::subscribe(Registration setListening, Span span) {
    Object().Add<Subscription>(std::move(setListening), span);
}

} // namespace Game
