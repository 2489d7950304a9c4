/*
 * Sends a table's failed lookups to the client's warning log.
 */
#include "core/data/DefinitionTable.h"

#include "core/state/Client.h"

void Model::WarnDefinitionMissing(std::string_view lookup, std::string_view key) {
    Client::LogWarning(fmt::format("{} {} not found", lookup, key));
}
