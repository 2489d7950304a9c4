/*
 * Runs an HTTP server for tests on threads of its own. One thread accepts connections and starts
 * another for each, which reads a single request, notes its path and leaves the answer to the
 * streamer. The mutex guards the lists that the threads fill, and connections stay open until the
 * destructor has joined every thread.
 */
#include "support/WebServer.h"

#include "core/util/Text.h"

#include <fmt/core.h>

#include <algorithm>

#include <netinet/in.h>
#include <stdexcept>
#include <unistd.h>

WebServer::WebServer(Responder responder)
    : WebServer([responder = std::move(responder)](
                    const Request& request, const Sender& send) { send(responder(request.Path)); }) {}

WebServer::WebServer(Streamer streamer)
    : streamer(std::move(streamer)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    // The port is left at 0, so the system picks a free one, which getsockname reads back for Url.
    if (bind(listener, generic, length) || listen(listener, SOMAXCONN) || getsockname(listener, generic, &length))
        throw std::runtime_error("Cannot listen on loopback");
    port = ntohs(address.sin_port);
    thread = std::thread(&WebServer::serve, this);
}

WebServer::~WebServer() {
    // The order matters: the flag makes senders fail, the shutdown ends accept, and serve is
    // joined before the answering list is walked because it adds to it. A streamer must return
    // once send gives false, or its join waits forever.
    isClosing = true;
    shutdown(listener, SHUT_RDWR);
    thread.join();
    for (std::thread& answer : answering)
        answer.join();
    for (const int connection : connections)
        close(connection);
    close(listener);
}

std::string WebServer::Request::Header(std::string_view name) const {
    for (const std::string& line : Text::Split(Head, '\n')) {
        const size_t colon = line.find(':');
        if (colon != std::string::npos && line.substr(0, colon) == name)
            return std::string(Text::Trim(line.substr(colon + 1)));
    }
    return {};
}

std::string WebServer::Response(const std::string& body, int status) {
    return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

std::string WebServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> WebServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void WebServer::serve() {
    for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const std::lock_guard lock(mutex);
        connections.push_back(connection);
        answering.emplace_back(&WebServer::answer, this, connection);
    }
}

void WebServer::answer(int connection) {
    std::string request(4096, '\0');
    const ssize_t received = recv(connection, request.data(), request.size(), 0);
    if (received <= 0)
        return;
    // Without a blank line find gives npos, and the smaller value keeps just the bytes received.
    request.resize(std::min(static_cast<size_t>(received), request.find("\r\n\r\n")));
    const Request asked{Text::Split(request, ' ').at(1), request};
    {
        const std::lock_guard lock(mutex);
        requests.push_back(asked.Path);
    }
    streamer(asked, [&](std::string_view bytes) {
        // MSG_NOSIGNAL turns a departed client into a false result, where SIGPIPE would end the
        // test program.
        return !isClosing && send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    });
}
