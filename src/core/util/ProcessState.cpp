#include "core/util/ProcessState.h"

#include <mutex>
#include <vector>

namespace ProcessState {
namespace {

struct Registry {
    std::mutex Lock;
    std::vector<std::function<void()>> Disposers;
    std::vector<std::function<void()>> Resetters;
};

// Made on first use, since resetters register while the program's statics are still being constructed.
Registry& registry() {
    static Registry shared;
    return shared;
}

} // namespace

void AddDisposer(std::function<void()> dispose) {
    Registry& r = registry();
    const std::lock_guard lock(r.Lock);
    r.Disposers.push_back(std::move(dispose));
}

Resetter::Resetter(std::function<void()> reset) {
    Registry& r = registry();
    const std::lock_guard lock(r.Lock);
    r.Resetters.push_back(std::move(reset));
}

void Reset() {
    Registry& r = registry();
    std::vector<std::function<void()>> resetters;
    {
        const std::lock_guard lock(r.Lock);
        resetters = r.Resetters;
    }
    for (const std::function<void()>& reset : resetters)
        reset();

    // A destructor may reach a singleton that is already gone and so make it again; that one goes next.
    for (;;) {
        std::function<void()> dispose;
        {
            const std::lock_guard lock(r.Lock);
            if (r.Disposers.empty())
                break;
            dispose = std::move(r.Disposers.back());
            r.Disposers.pop_back();
        }
        dispose();
    }
}

} // namespace ProcessState
