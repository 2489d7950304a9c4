#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Server {

// One open SQLite database. Values reach it only as bound parameters. Every failure throws Sqlite::Failure.
class Sqlite {
public:
    using Parameter = std::variant<int64_t, std::string_view>;

    struct Failure : std::runtime_error {
        Failure(const std::string& file, int code, int systemError, const std::string& reason);

        std::string File;
        // SQLite's primary result code.
        int Code;
        // What the system answered, where it refused to read or write; otherwise 0.
        int SystemError;
        // SQLite's words, and the system's.
        std::string Reason;

        bool IsDamaged() const;
        bool IsOutOfSpace() const;
        bool IsWriteRefused() const;
    };

    // Creates the file if there is none.
    explicit Sqlite(std::string file);

    // Runs one statement and returns the first column of its first row, if it has any.
    std::optional<std::string> Run(const std::string& sql, std::initializer_list<Parameter> parameters = {});
    // Never throws, and does nothing outside a transaction.
    void RollBack();

private:
    struct Release {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(const std::string& sql);
    void check(int status) const;

    std::string path;
    std::unique_ptr<sqlite3, Release> connection;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

} // namespace Server
