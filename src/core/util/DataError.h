#pragma once

#include <stdexcept>

// Data from outside the program (a config file, a map, a save, a reply) is unusable. The message names what is wrong.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
