/*
 * Reads the command line, loads the content and serves players until a signal ends the process.
 * The order in serve matters: the databases are loaded before the game that looks things up in
 * them, and the game is built before the socket server that calls it. Errors from any of these
 * steps end up in main, which prints them and returns 1.
 */
#include "core/data/FileManifest.h"
#include "core/state/PlainHost.h"
#include "core/util/Log.h"
#include "net/link/LinkSettings.h"
#include "server/ClockControl.h"
#include "server/GameServer.h"
#include "server/WebSocketServer.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <limits>

namespace {

struct Options {
    std::string ContentFolder;
    std::string Database;
    // The loopback address, so other machines cannot connect unless --host names another one.
    std::string Host = "127.0.0.1";
    bool AllowCheats = false;
    std::optional<int32_t> Seed;
    Server::RegistrationBudget::Settings Registrations;
};

void serve(const Options& options) {
    Log::SetInfoEnabled(false);
    // Writing to a socket whose other end has closed raises SIGPIPE, which by default would end
    // the whole server. Ignored, it leaves the write to fail with an error.
    std::signal(SIGPIPE, SIG_IGN);

    Model::PlainHost host(options.ContentFolder);
    Model::FileManifest::LocalFilePath = options.ContentFolder;
    Model::PlainHost::LoadDatabases();

    Server::GameServer game(options.Database, options.AllowCheats, options.Seed, options.Registrations);
    // The bound function holds a plain pointer to the game. As the later local, the server is
    // destroyed first, so the pointer stays valid for as long as the server exists.
    Server::WebSocketServer server(
        options.Host, NetLink::ServerPort, std::bind_front(&Server::GameServer::Answer, &game));
    server.StopOnSignal();
    // The constructor is already listening, so whoever waits for this line can connect at once;
    // std::endl flushes it even into a pipe.
    std::cout << "listening on " << options.Host << ':' << NetLink::ServerPort << std::endl;
    if (options.AllowCheats)
        Server::ListenForClockCommands();
    server.Run();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Ostrel's game server. It keeps each player's gems, items, relics and campaign.", "ostrel-server");
    app.add_option("--content", options.ContentFolder, "The built content")->required()->check(CLI::ExistingDirectory);
    app.add_option("--db", options.Database, "The players' database; created if it is missing")->required();
    app.add_option(
           "--host", options.Host, "The address to listen on. There are no passwords: trust all who can reach it")
        ->capture_default_str();
    app.add_flag("--allow-cheats", options.AllowCheats,
        "Let players skip islands, and take \"advance SECONDS\" and \"freeze TICKS\" on standard input");
    app.add_option("--seed", options.Seed, "Roll the same islands and loot on every run");
    app.add_option("--new-player-burst", options.Registrations.Burst,
           "How many new devices may register at once, counted over all connections")
        ->check(CLI::Range(1, Server::RegistrationBudget::MaxBurst))
        ->capture_default_str();
    app.add_option("--new-players-per-hour", options.Registrations.PerHour,
           "How many new devices may register an hour once the burst is spent. A known device is never refused")
        ->check(CLI::Range(1, std::numeric_limits<int32_t>::max()))
        ->capture_default_str();
    // A request for help arrives as CLI::Success, which is also a std::exception, so it has to be
    // caught first. It prints the help and exits with 0, while a bad option falls through to the
    // second handler and gives 1.
    try {
        app.parse(argc, argv);
        serve(options);
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << "ostrel-server: " << error.what() << '\n';
        return 1;
    }
}
