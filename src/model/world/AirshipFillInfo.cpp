#include "model/world/AirshipFillInfo.h"

#include "core/state/Client.h"
#include "core/util/Numeric.h"
#include "core/util/Ticks.h"
#include "model/economy/variables/VariablesDefinition.h"

#include <algorithm>

namespace Model {

AirshipFillInfo::AirshipFillInfo(int64_t startTime) {
    const VariablesDefinition& variables = *Client::Instance().CurrentVariables;
    const int64_t duration = FillDuration();
    // A clock set back puts the start ahead of now: the loading has not begun, and it neither unloads nor costs more
    // than a whole load.
    const int64_t elapsed =
        std::max<int64_t>(0, Numeric::SaturatingSubtract(Client::Instance().CurrentTicks, startTime));
    TimeRemaining = Numeric::SaturatingSubtract(duration, elapsed);

    const int64_t frames = TimeRemaining / TicksPerMinute / std::max(1, variables.AirshipFillTimeframeInMinutes);
    FillCost = Numeric::SaturatingMultiply(frames + 1, variables.AirshipFillCostPerTimeframe);
    FillAmount = duration > 0 ? static_cast<float>(elapsed) / static_cast<float>(duration) : 1;
}

int64_t AirshipFillInfo::FillDuration() {
    return Client::Instance().CurrentVariables->AirshipFillTimeInMinutes * TicksPerMinute;
}

} // namespace Model
