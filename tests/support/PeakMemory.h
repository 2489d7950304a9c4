#pragma once

#include <cstddef>
#include <functional>

// What running work adds to the resident memory at its peak, measured in a process of its own so that nothing else
// that the tests hold or free is counted. The work runs in a copy of the test's process, and its effects stay there.
size_t PeakGrowthWhile(const std::function<void()>& work);
