/*
 * Parses the session record strictly and its nested texts leniently: a bad record throws, while a
 * bad nested text becomes an empty object.
 */
#include "net/commands/PlayerSessionData.h"

#include "net/commands/ServerReply.h"

namespace Model {

PlayerSessionData PlayerSessionData::Parse(std::string_view json) {
    return ReadReply<PlayerSessionData>(json);
}

std::unique_ptr<Json::Document> PlayerSessionData::GetJsonData(std::string_view json) {
    const auto emptyObject = [] { return std::make_unique<Json::Document>("{}"); };
    if (json.empty())
        return emptyObject();
    try {
        auto document = std::make_unique<Json::Document>(json);
        // The text null parses without an error, so it needs this check of its own.
        return document->Root().IsNull() ? emptyObject() : std::move(document);
    } catch (const DataError&) {
        return emptyObject();
    }
}

} // namespace Model
