#pragma once

#include "core/state/Client.h"
#include "core/util/Json.h"

#include <string>

namespace Model {

// Reads a manager's text in the save and notes it in the start-up log. A text never written gives a fresh record; one
// that is damaged throws DataError, unless the damage lies in what is Json::Droppable. State that is not worth losing
// the island over is read as a Json::Droppable record.
template <class Record>
Record ReadSavedState(const std::string& manager, std::string_view text) {
    Record record = Json::ReadIfAny<Record>(text).value_or(Record{});
    Client::LogWithSW("LoadGameState " + manager + " Json");
    Client::LogWithSW("LoadGameState " + manager);
    return record;
}

} // namespace Model
