#include "core/util/DeviceClock.h"
#include "core/util/Ticks.h"

#include <gtest/gtest.h>

namespace {

// The game and the server seed their rolls from the clock, and offers and calendars follow the date. Every test of the
// game therefore starts at the same moment, an ordinary Wednesday, and plays out the same way each time.
class FixedDay : public testing::Environment {
    void SetUp() override { DeviceClock::Freeze(Ticks::FromDate({2026, 1, 14, 12})); }
};

// GoogleTest takes ownership.
const testing::Environment* const Registered =
    testing::AddGlobalTestEnvironment(std::make_unique<FixedDay>().release());

} // namespace
