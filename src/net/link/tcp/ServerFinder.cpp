/*
 * Checks the port, then either checks the configured address or looks the host name up, and
 * returns no endpoint if a step fails. The port comes first, so a bad one costs no lookup.
 */
#include "net/link/tcp/ServerFinder.h"

#include <fmt/core.h>

#include <array>
#include <memory>
#include <utility>

#include <arpa/inet.h>
#include <netdb.h>

namespace NetLink {
namespace {

// Returns nullopt so that a caller can report and give up in one statement, whatever its optional
// holds.
std::nullopt_t reportBadSetting(std::string_view kind, std::string_view message) {
    fmt::print("{} caught!!!\nSource : ServerFinder\nMessage : {}\n", kind, message);
    return std::nullopt;
}

std::optional<std::string> parseAddress(const std::string& text) {
    if (text.empty())
        return reportBadSetting("ArgumentNullException", "There is no server address.");
    // Large enough for either family. Only the success of the parse matters, as the text itself is
    // returned.
    in6_addr parsed{};
    if (inet_pton(AF_INET, text.c_str(), &parsed) != 1 && inet_pton(AF_INET6, text.c_str(), &parsed) != 1)
        return reportBadSetting("FormatException", text + " is not an IP address.");
    return text;
}

std::optional<std::string> resolveToIpv6(const std::string& host) {
    // Naming the socket type keeps an address from being listed once for each type. The family is
    // left open, so the loop below has to skip IPv4 results.
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &first); error != 0) {
        Logger::LogLine(std::string("\n") + gai_strerror(error));
        Logger::LogLine("Could not resolve server address. Client might be offline");
        Logger::LogLine("Server host = " + host);
        return std::nullopt;
    }
    // Frees the list on every way out, and is made only after a success, when there is a list to
    // free.
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> results(first, freeaddrinfo);
    for (const addrinfo* result = first; result; result = result->ai_next) {
        std::array<char, NI_MAXHOST> address{};
        // NI_NUMERICHOST asks for the address in digits rather than for a name.
        if (result->ai_family == AF_INET6 && getnameinfo(result->ai_addr, result->ai_addrlen, address.data(),
                                                 NI_MAXHOST, nullptr, 0, NI_NUMERICHOST) == 0) {
            Logger::LogLine(std::string("Server host resolved to IPv6 address. ") + address.data());
            return address.data();
        }
    }
    fmt::print("Error: Could not resolve server host to IPv6 address.\n");
    return std::nullopt;
}

} // namespace

std::optional<RemoteEndpoint> ServerFinder::FindEndPoint() const {
    // Without this check the cast below would change the number: 70000 would become 4464.
    if (!std::in_range<uint16_t>(ServerPort))
        return reportBadSetting("Exception", ServerPortString() + " is not a port.");
    const auto address = ServerAddressIsIP ? parseAddress(ServerAddress) : resolveToIpv6(ServerAddress);
    if (!address)
        return std::nullopt;
    return RemoteEndpoint{*address, static_cast<uint16_t>(ServerPort)};
}

} // namespace NetLink
