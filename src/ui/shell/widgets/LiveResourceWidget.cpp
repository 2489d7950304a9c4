/*
 * Refreshes the view on any resource change while it is shown.
 */
#include "ui/shell/widgets/LiveResourceWidget.h"

#include "core/state/GameEvents.h"

namespace Game {

void LiveResourceWidget::OnCreate() {
    ListenWhileShown(&LiveResourceWidget::onResourceChanged);
}

} // namespace Game
