#include "core/util/Json.h"

#include <fmt/core.h>

namespace Json::Detail {

void failInside(std::string_view member, const DataError& error) {
    throw DataError(fmt::format("{}: {}", member, error.what()));
}

void failInside(size_t element, const DataError& error) {
    throw DataError(fmt::format("entry {}: {}", element + 1, error.what()));
}

} // namespace Json::Detail
