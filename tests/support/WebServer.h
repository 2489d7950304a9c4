#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A plain web server on loopback whose every answer the test writes.
class WebServer {
public:
    struct Request {
        std::string Path;
        // Up to the blank line.
        std::string Head;

        // The value of a header named in the case that the game's requests use, or empty when there is none.
        std::string Header(std::string_view name) const;
    };

    // Gives the bytes to send for a path. The connection stays open, so too few of them make a stall.
    using Responder = std::function<std::string(const std::string& path)>;
    // Sends an answer piece by piece, for as long as it likes; send is false once the client has gone or the server
    // is closing. Each connection has a thread of its own.
    using Sender = std::function<bool(std::string_view bytes)>;
    using Streamer = std::function<void(const Request& request, const Sender& send)>;

    explicit WebServer(Responder responder);
    explicit WebServer(Streamer streamer);
    ~WebServer();

    static std::string Response(const std::string& body, int status = 200);

    std::string Url(const std::string& path) const;
    // The paths asked for so far.
    std::vector<std::string> Requests() const;

private:
    void serve();
    void answer(int connection);

    Streamer streamer;
    int listener = -1;
    int port = 0;
    std::atomic<bool> isClosing = false;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::vector<int> connections;
    std::vector<std::thread> answering;
    std::thread thread;
};
