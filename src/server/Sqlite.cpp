/*
 * Runs SQL on one connection and turns SQLite's error codes into Failure. Run takes a compiled
 * statement from the cache, binds the parameters, makes one step and resets the statement for the
 * next call. Errors go through check, which throws, except in clean-up and rollback.
 */
#include "server/Sqlite.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Server {
namespace {

// How long to wait for another program that has the file locked, such as a backup.
constexpr int BusyTimeoutInMilliseconds = 2000;

int bind(sqlite3_stmt* statement, int position, int64_t number) {
    return sqlite3_bind_int64(statement, position, number);
}

int bind(sqlite3_stmt* statement, int position, std::string_view text) {
    // The null destructor tells SQLite not to copy the text, so it must live until the step is
    // done. A null pointer would bind NULL instead of an empty text.
    return sqlite3_bind_text64(statement, position, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}

} // namespace

Sqlite::Failure::Failure(const std::string& file, int code, int systemError, const std::string& reason)
    : std::runtime_error(file + ": " + reason), File(file), Code(code), SystemError(systemError), Reason(reason) {}

bool Sqlite::Failure::IsDamaged() const {
    return Code == SQLITE_CORRUPT || Code == SQLITE_NOTADB;
}

bool Sqlite::Failure::IsOutOfSpace() const {
    return Code == SQLITE_FULL || SystemError == ENOSPC || SystemError == EDQUOT;
}

bool Sqlite::Failure::IsWriteRefused() const {
    return Code == SQLITE_READONLY || SystemError == EROFS || SystemError == EACCES || SystemError == EPERM;
}

void Sqlite::Release::operator()(sqlite3* database) const {
    // Closing is refused while statements exist. The cache is declared after the connection and so
    // is destroyed before it.
    sqlite3_close(database);
}

void Sqlite::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Sqlite::Sqlite(std::string file) : path(std::move(file)) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // Owned before the check, since a failed open can leave a handle too, which holds the error
    // text and must be closed.
    connection.reset(opened);
    check(status);
    check(sqlite3_busy_timeout(opened, BusyTimeoutInMilliseconds));
}

std::optional<std::string> Sqlite::Run(const std::string& sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = prepared(sql);
    // Resets on every way out, exceptions included. A statement left standing on a row would keep
    // its read open and refuse new bindings.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAfterwards(statement, sqlite3_reset);
    int position = 0;
    for (const Parameter& parameter : parameters)
        check(std::visit([&](auto value) { return bind(statement, ++position, value); }, parameter));

    const int status = sqlite3_step(statement);
    if (status == SQLITE_DONE)
        return std::nullopt;
    if (status != SQLITE_ROW)
        check(status);
    // The text belongs to the statement, so it is copied before the reset.
    const unsigned char* text = sqlite3_column_text(statement, 0);
    return std::string(text, text + sqlite3_column_bytes(statement, 0));
}

void Sqlite::RollBack() {
    // SQLite may have rolled back by itself already, for example on a full disk. The result is
    // ignored because a destructor calls this.
    if (sqlite3_get_autocommit(connection.get()) == 0)
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

sqlite3_stmt* Sqlite::prepared(const std::string& sql) {
    auto& statement = statements[sql];
    if (!statement) {
        sqlite3_stmt* compiled = nullptr;
        // If compiling fails, the entry stays null and the next call tries again.
        check(sqlite3_prepare_v2(connection.get(), sql.c_str(), -1, &compiled, nullptr));
        statement.reset(compiled);
    }
    return statement.get();
}

void Sqlite::check(int status) const {
    if (status == SQLITE_OK)
        return;
    std::string reason = connection ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(status);
    int systemError = connection ? sqlite3_system_errno(connection.get()) : 0;
    // A file that cannot be created is then tried for reading alone, and that attempt's error is the one kept.
    if ((status & 0xff) == SQLITE_CANTOPEN && access(std::filesystem::absolute(path).parent_path().c_str(), W_OK) != 0)
        systemError = errno;
    if (systemError != 0)
        reason += " (" + std::error_code(systemError, std::generic_category()).message() + ")";
    // The low byte of an extended code is the primary code, which is what the tests in Failure
    // compare.
    throw Failure(path, status & 0xff, systemError, reason);
}

} // namespace Server
