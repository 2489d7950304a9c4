/*
 * Every SetOn calls show, but only a tap goes on to call OnChange.
 */
#include "engine/canvas/Toggle.h"

namespace Engine {

Toggle::Toggle(std::function<void(bool)> show) : show(std::move(show)) {
    SetOn(false);
    OnTap = [this] {
        SetOn(!on);
        if (OnChange) {
            OnChange(on);
        }
    };
}

void Toggle::SetOn(bool isOn) {
    on = isOn;
    show(on);
}

} // namespace Engine
