/*
 * Refreshes the production figures whenever a resource changes while it is shown.
 */
#include "ui/shell/widgets/LiveProductionWidget.h"

#include "core/state/GameEvents.h"

namespace Game {

void LiveProductionWidget::OnCreate() {
    ListenWhileShown(&LiveProductionWidget::onResourceChanged);
}

} // namespace Game
