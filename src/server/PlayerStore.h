#pragma once

#include "server/Player.h"
#include "server/Sqlite.h"

namespace Server {

// What the reports that games send may take of the disk. The oldest go first: a player's own when that player has too
// many, and anyone's when all together are too many.
struct ReportLimits {
    // Beyond this a text is cut short.
    size_t Length = 16 * 1024;
    int64_t PerPlayer = 20;
    int64_t InAll = 4096;
};

// The players and their reports, in one SQLite file. What has been committed survives a power cut.
class PlayerStore {
public:
    // Whatever the store is told while this lives is undone, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(PlayerStore& store);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Sqlite& database;
    };

    explicit PlayerStore(const std::string& file, ReportLimits reportLimits = {});

    std::optional<Player> Find(int32_t playerId);
    std::optional<Player> FindByDevice(std::string_view deviceId);
    void Add(std::string_view deviceId, const Player& player);
    void Save(const Player& player);

    // Keeps a text that a game sent for its makers to read, within the limits.
    void AddReport(int32_t playerId, int64_t time, std::string_view kind, std::string_view text);

private:
    Sqlite database;
    ReportLimits reportLimits;
};

} // namespace Server
