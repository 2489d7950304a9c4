#pragma once

#include "core/util/DataError.h"
#include "core/util/Json.h"

#include <string>
#include <string_view>

namespace Model {

// The text of a server's reply could not be read: the fault lies with the server's answer, not with this device's
// files, and asking again may mend it.
class UnreadableReply : public DataError {
public:
    using DataError::DataError;
};

// A reply's JSON text as T. A text that does not hold one, the empty text included, throws UnreadableReply.
template <class T>
T ReadReply(std::string_view json) {
    try {
        return Json::Read<T>(json);
    } catch (const DataError& error) {
        throw UnreadableReply(std::string("the server's answer cannot be read: ") + error.what());
    }
}

} // namespace Model
