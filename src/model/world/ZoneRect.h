#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>

namespace Model {

// A rectangle of tiles in a map file. The fields are spelled as the file spells them.
struct ZoneRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool Contains(int column, int row) const {
        return column >= x && column < int64_t{x} + width && row >= y && row < int64_t{y} + height;
    }

    BOOST_DESCRIBE_CLASS(ZoneRect, (), (x, y, width, height), (), ())
};

} // namespace Model
