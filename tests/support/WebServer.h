#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A plain web server on loopback whose every answer the test writes.
class WebServer {
public:
    // Gives the bytes to send for a path. The connection stays open, so too few of them make a stall.
    using Responder = std::function<std::string(const std::string& path)>;

    explicit WebServer(Responder responder);
    ~WebServer();

    static std::string Response(const std::string& body, int status = 200);

    std::string Url(const std::string& path) const;
    // The paths asked for so far.
    std::vector<std::string> Requests() const;

private:
    void serve();

    Responder responder;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};
