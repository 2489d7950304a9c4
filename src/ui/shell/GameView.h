#pragma once

#include "core/services/GameNamespace.h"
#include "core/util/EventManager.h"
#include "engine/canvas/View.h"

namespace Game {

// A view that follows game events: the base of windows, rows and widgets.
class GameView : public View {
protected:
    // Call these once, from OnCreate. The first listens whenever the view is shown, the second until it is destroyed.
    template <class T, class Event>
    void ListenWhileShown(void (T::*handler)(const Event&)) {
        subscribe(registration(handler), Span::WhileShown);
    }
    template <class T, class Event>
    void ListenAlways(void (T::*handler)(const Event&)) {
        subscribe(registration(handler), Span::Always);
    }

private:
    enum class Span { WhileShown, Always };
    class Subscription;
    // Adds or removes one listener.
    using Registration = std::function<void(bool)>;

    template <class T, class Event>
    Registration registration(void (T::*handler)(const Event&)) {
        return [view = static_cast<T*>(this), handler](
                   bool isRegistering) { EventManager::Instance().RegisterListener(view, handler, isRegistering); };
    }
    void subscribe(Registration setListening, Span span);
};

} // namespace Game
