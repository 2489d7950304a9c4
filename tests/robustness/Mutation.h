#pragma once

#include "core/util/FastRandom.h"

#include <string>

// Damages a JSON text in one place. Mostly a value changes and the text stays well-formed, also inside nested JSON
// texts and comma-separated lists, so that the damage gets past the parser and reaches the rules.
struct Mutation {
    std::string Text;
    // What was changed, for the failure message.
    std::string Description;

    Mutation(std::string original, FastRandom& random);

private:
    void replace(size_t start, size_t length, const std::string& replacement);
    void changeValue(FastRandom& random);
    void dropOrRepeatRecord(FastRandom& random);
};
