#pragma once

#include "core/util/DataError.h"
#include "core/util/Json.h"
#include "net/link/BinaryPayload.h"

#include <boost/describe/class.hpp>

#include <cstdint>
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

// Throws UnreadableReply unless the reply's fields have been read to its very end, and not beyond. A reply that holds
// less or more than its command's fields answers something else.
void EnsureReadWhole(const NetLink::BinaryPayload& reply);

// Why the server cannot keep the players' records: its database is damaged, its disk full or closed to writing, or
// something that is no database, such as a folder, is where its file should be.
// The text of this record follows the code ServerDown in its reply to a command that needed them.
struct StoreFault {
    enum class Problems : int32_t { Unusable, Damaged, Full, ReadOnly, InTheWay };

    Problems Problem = Problems::Unusable;
    // The database's file, as the server names it.
    std::string File;
    // The database's own words, and the system's.
    std::string Reason;
    BOOST_DESCRIBE_CLASS(StoreFault, (), (Problem, File, Reason), (), ())

    // What the player is told, in the player's language: what is wrong and what to do about it.
    std::string Message() const;
};

} // namespace Model
