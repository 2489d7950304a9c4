/*
 * Turns damage met while reading JSON into messages, either rethrown with its place put in front
 * or only logged.
 */
#include "core/util/Json.h"

#include "core/util/Log.h"

#include <fmt/core.h>

namespace Json::Detail {

// As the error passes outwards each call prepends its member, so the outermost name comes first.
void failInside(std::string_view member, const DataError& error) {
    throw DataError(fmt::format("{}: {}", member, error.what()));
}

void reportDropped(std::string_view member, const DataError& error) {
    if (member.empty())
        Log::Warning(fmt::format("Unreadable data is left out, and starts afresh: {}", error.what()));
    else
        Log::Warning(fmt::format("The unreadable {} is left out, and starts afresh: {}", member, error.what()));
}

// Counts from one: element 0 is reported as "entry 1".
void failInside(size_t element, const DataError& error) {
    throw DataError(fmt::format("entry {}: {}", element + 1, error.what()));
}

} // namespace Json::Detail
