#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How a command tells its caller the outcome. All of these are called on the main thread, and any may be left empty.
namespace Model {

struct Loot;

using MainThreadTask = std::function<void()>;

using VoidResult = std::function<void()>;
using BoolResult = std::function<void(bool)>;
using IntResult = std::function<void(int32_t)>;
using StringResult = std::function<void(const std::string&)>;
using JsonResult = std::function<void(const std::string&)>;
using LootResult = std::function<void(const std::vector<Loot>&)>;
// There is no list at all when the request was refused before it was sent.
using OptionalLootResult = std::function<void(const std::optional<std::vector<Loot>>&)>;
using VPResult = std::function<void(const std::vector<std::string>&)>;

// Calls a delegate, unless it was left empty.
template <class Delegate, class... Values>
void Report(const Delegate& onResult, const Values&... values) {
    if (onResult)
        onResult(values...);
}

} // namespace Model
