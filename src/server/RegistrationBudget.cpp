/*
 * Limits registrations with one point in time instead of a counter: each one taken moves it an
 * interval on, and none is taken while it lies further ahead than the tolerance.
 */
#include "server/RegistrationBudget.h"

#include <algorithm>
#include <stdexcept>

namespace Server {
namespace {

RegistrationBudget::Settings checked(RegistrationBudget::Settings settings) {
    if (settings.Burst < 1 || settings.Burst > RegistrationBudget::MaxBurst || settings.PerHour < 1)
        throw std::invalid_argument("A server takes at least one new player at a time, and one an hour");
    return settings;
}

} // namespace

RegistrationBudget::RegistrationBudget(Settings settings)
    : interval(std::chrono::duration_cast<Clock::duration>(std::chrono::hours(1)) / checked(settings).PerHour),
      tolerance(interval * (settings.Burst - 1)) {}

bool RegistrationBudget::TryTake(Clock::time_point now) {
    const Clock::time_point start = std::max(paidBackAt, now);
    // With 600 an hour and a burst of 100, the interval is 6 s and the tolerance 594 s: the 100th
    // at one moment just passes, and the 101st, 600 s ahead, does not.
    if (start - now > tolerance)
        return false;
    paidBackAt = start + interval;
    return true;
}

void RegistrationBudget::GiveBack() {
    paidBackAt -= interval;
}

} // namespace Server
