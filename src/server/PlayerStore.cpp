/*
 * Keeps each player as one JSON text in a row found by id or device, and reports in a second table
 * that is trimmed on every insert. All statements share one connection, so a Transaction covers
 * whatever the store is asked between its start and its Commit.
 */
#include "server/PlayerStore.h"

#include "core/util/Json.h"

namespace Server {
namespace {

std::optional<Player> parse(const std::optional<std::string>& state) {
    return state ? std::optional(Json::Read<Player>(*state)) : std::nullopt;
}

} // namespace

PlayerStore::Transaction::Transaction(PlayerStore& store) : database(store.database) {
    // Takes the write lock at once, so a wait for another writer comes here and not halfway
    // through. Transactions do not nest: a second BEGIN fails.
    database.Run("BEGIN IMMEDIATE");
}

PlayerStore::Transaction::~Transaction() {
    // After a commit no transaction is open and this does nothing; after an exception it undoes
    // the work.
    database.RollBack();
}

void PlayerStore::Transaction::Commit() {
    database.Run("COMMIT");
}

PlayerStore::PlayerStore(const std::string& file, ReportLimits reportLimits)
    : database(file), reportLimits(reportLimits) {
    database.Run("PRAGMA journal_mode = WAL");
    // In WAL mode FULL syncs the log at every commit, where NORMAL could lose the latest ones.
    database.Run("PRAGMA synchronous = FULL");
    database.Run("CREATE TABLE IF NOT EXISTS players "
                 "(id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, state TEXT NOT NULL)");
    database.Run("CREATE TABLE IF NOT EXISTS reports "
                 "(id INTEGER PRIMARY KEY, player INTEGER NOT NULL, time INTEGER, kind TEXT, text TEXT)");
    database.Run("CREATE INDEX IF NOT EXISTS reports_by_player ON reports (player)");
}

std::optional<Player> PlayerStore::Find(int32_t playerId) {
    return parse(database.Run("SELECT state FROM players WHERE id = ?", {playerId}));
}

std::optional<Player> PlayerStore::FindByDevice(std::string_view deviceId) {
    return parse(database.Run("SELECT state FROM players WHERE device = ?", {deviceId}));
}

void PlayerStore::Add(std::string_view deviceId, const Player& player) {
    database.Run("INSERT INTO players (id, device, state) VALUES (?, ?, ?)",
        {player.Record.PlayerId, deviceId, Json::Write(player)});
}

// An unchanged player is not written, so a command that only asks never waits for the disk.
void PlayerStore::Save(const Player& player) {
    database.Run(
        "UPDATE players SET state = ?2 WHERE id = ?1 AND state <> ?2", {player.Record.PlayerId, Json::Write(player)});
}

void PlayerStore::AddReport(int32_t playerId, int64_t time, std::string_view kind, std::string_view text) {
    database.Run("INSERT INTO reports (player, time, kind, text) VALUES (?, ?, ?, ?)",
        {playerId, time, kind, text.substr(0, reportLimits.Length)});
    // Skips the newest PerPlayer rows and deletes the rest, as LIMIT -1 sets no limit. With 20
    // allowed, the 21st report pushes out the player's oldest.
    database.Run("DELETE FROM reports WHERE id IN "
                 "(SELECT id FROM reports WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {playerId, reportLimits.PerPlayer});
    database.Run("DELETE FROM reports WHERE id IN (SELECT id FROM reports ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {reportLimits.InAll});
}

} // namespace Server
