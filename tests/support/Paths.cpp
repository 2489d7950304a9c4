/*
 * Joins relative paths to the source and build folders fixed at compile time.
 */
#include "support/Paths.h"

std::string Paths::Source(const std::string& relative) {
    return OSTREL_SOURCE_DIR "/" + relative;
}

std::string Paths::Build(const std::string& relative) {
    return OSTREL_BUILD_DIR "/" + relative;
}
