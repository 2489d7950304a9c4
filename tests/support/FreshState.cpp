// The entry point of every test program. Each test starts from the state of a new process, whether it runs alone,
// in a group or after all those before it.

#include "core/util/Log.h"
#include "core/util/ProcessState.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

class FreshState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        ProcessState::Reset();
        // A fault that the game would keep to itself is worth seeing in a test's output.
        Log::SetDiagnosticsEnabled(true);
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listeners own what they are given.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FreshState>().release());
    return RUN_ALL_TESTS();
}
