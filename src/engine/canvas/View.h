#pragma once

#include "engine/canvas/Node.h"

namespace Engine {

// A component that brings its own layout: a window, a row or a widget. Create one with Make.
class View : public Component {
public:
    // Lays the view out and puts it on the layout's outermost object, which is named after the view's class.
    static Node Build(std::unique_ptr<View> view);

protected:
    // Runs once, before the view has an object. Bound fields are usable from then on, shown or not.
    virtual Node layout() = 0;
    // Runs once, as soon as the view has its object, before it is first shown.
    virtual void OnBuilt() {}

    // Turn an operation of this view into a control's callback.
    template <class T>
    Action OnTap(void (T::*operation)()) {
        return [view = static_cast<T*>(this), operation] { (view->*operation)(); };
    }
    template <class T, class Value>
    std::function<void(Value)> OnChange(void (T::*operation)(Value)) {
        return [view = static_cast<T*>(this), operation](Value value) { (view->*operation)(value); };
    }
};

template <class T, class... Arguments>
Node Make(Arguments&&... arguments) {
    return View::Build(std::make_unique<T>(std::forward<Arguments>(arguments)...));
}

} // namespace Engine
