#pragma once

#include "core/state/Client.h"
#include "core/util/Json.h"
#include "core/util/Log.h"

#include <string>

namespace Model {

// Reads a manager's text in the save and notes it in the start-up log. A text never written gives a fresh record; one
// that is damaged throws DataError.
template <class Record>
Record ReadSavedState(const std::string& manager, std::string_view text) {
    Record record = Json::ReadIfAny<Record>(text).value_or(Record{});
    Client::LogWithSW("LoadGameState " + manager + " Json");
    Client::LogWithSW("LoadGameState " + manager);
    return record;
}

// For state that is not worth losing the island over: a damaged text gives a fresh record too.
template <class Record>
Record ReadSavedStateOrClear(const std::string& manager, std::string_view text) {
    try {
        return ReadSavedState<Record>(manager, text);
    } catch (const DataError& error) {
        Log::Warning("The saved " + manager + " is unreadable and starts afresh: " + error.what());
        return ReadSavedState<Record>(manager, {});
    }
}

} // namespace Model
