#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

// Fetches one address into memory without blocking: https with certificates checked, a plain file by file://, or
// plain http to this machine only. Destroying the request abandons it.
class WebRequest {
public:
    static constexpr std::chrono::seconds DefaultStallLimit{20};

    // The least that a transfer must receive in each stretch of Window, counted from its start. A slow line passes as
    // long as it keeps up; a trickle fails within a stretch or two, whatever the file's size.
    struct Pace {
        std::chrono::milliseconds Window = DefaultStallLimit;
        int64_t MinimumBytes = 0;
    };

    // Each one that is passed fails the request.
    struct Limits {
        int64_t MaxBytes = std::numeric_limits<int64_t>::max();
        // Since the last byte came, or since the start.
        std::chrono::milliseconds StallLimit = DefaultStallLimit;
        Pace SlowLimit{};
    };

    explicit WebRequest(const std::string& url);
    // Over https and http, a request given what an earlier one received asks only for the rest. It starts again from
    // the beginning when the server sends the whole file, and fails when it sends any other part.
    WebRequest(const std::string& url, Limits limits, std::string received = {});
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    ~WebRequest();

    // Trusts the authorities in this PEM file in place of the system's. SSL_CERT_FILE does the same.
    static void TrustAuthorities(std::string pemFile);

    // For a caller whose frames take no time: waits up to `patience` for the network, if any request needs it.
    static void AwaitNetwork(std::chrono::milliseconds patience);

    // Moves the transfer along, so ask once a frame.
    bool IsDone();
    // Empty unless the request has failed.
    const std::string& Error() const { return error; }
    // What has arrived so far; nothing after a failure.
    const std::string& Bytes() const { return bytes; }
    int64_t BytesReceived() const { return static_cast<int64_t>(bytes.size()); }
    // After a failure on the way, such as a stall or a lost connection: what had arrived, for another request to go
    // on from. Empty after any other failure, since that is no part of the file, and once taken.
    std::string TakePartial() { return std::exchange(partial, {}); }

private:
    struct Transfer;

    void readFile(const std::string& path);
    void startTransfer(const std::string& url);
    void finish(std::string failure, bool keepsPartial = false);

    Limits limits;
    std::string bytes;
    std::string partial;
    std::string error;
    std::unique_ptr<Transfer> transfer;
};

} // namespace Engine
