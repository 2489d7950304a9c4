#include "engine/device/WebRequest.h"

#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view FileScheme = "file://";
constexpr long MaxRedirects = 5;
constexpr long BufferSize = 512 * 1024;
constexpr uint32_t LoopbackNetwork = 127;
constexpr long HttpPartialContent = 206;

std::string authoritiesFile;
const ProcessState::Resetter reset([] { authoritiesFile.clear(); });

// All transfers share one handle, and with it their connections.
CURLM* transfers() {
    static CURLM* const shared = curl_multi_init();
    return shared;
}

std::string takeText(char* text) {
    std::string copy = text ? text : "";
    curl_free(text);
    return copy;
}

bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* hostText = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK)
        curl_url_get(parts.get(), CURLUPART_HOST, &hostText, 0);
    const std::string host = takeText(hostText);

    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> 24 == LoopbackNetwork;
    return host == "localhost" || host == "[::1]";
}

} // namespace

struct WebRequest::Transfer {
    CURL* Handle = curl_easy_init();
    std::array<char, CURL_ERROR_SIZE> Message{};
    std::optional<CURLcode> Result;
    Clock::time_point LastProgress = Clock::now();
    Clock::time_point StretchStarted = LastProgress;
    // Bytes of the body that this transfer itself has brought; then as many when last looked at, and before the
    // present stretch of the pace began.
    int64_t Arrived = 0;
    int64_t ArrivedSeen = 0;
    int64_t ArrivedBeforeStretch = 0;
    std::string* Bytes = nullptr;
    int64_t MaxBytes = 0;
    // How much of the body an earlier request brought.
    size_t ResumesFrom = 0;
    // The whole file's length, as the part sent for the rest gives it.
    std::optional<long long> WholeSize;
    bool HasBegunBody = false;
    bool IsTooLong = false;
    bool IsWrongPart = false;

    ~Transfer() {
        curl_multi_remove_handle(transfers(), Handle);
        curl_easy_cleanup(Handle);
    }

    // Returns how many are still running.
    static int AdvanceAll() {
        int running = 0, count = 0;
        curl_multi_perform(transfers(), &running);
        while (const CURLMsg* finished = curl_multi_info_read(transfers(), &count)) {
            Transfer* owner = nullptr;
            curl_easy_getinfo(finished->easy_handle, CURLINFO_PRIVATE, &owner);
            owner->Result = finished->data.result;
        }
        return running;
    }

    // A body that runs on past its limit is cut off here, before it is held in memory.
    static size_t Append(char* data, size_t size, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (!self.BeginBody())
            return 0;
        if (std::cmp_greater(self.Bytes->size() + size * count, self.MaxBytes)) {
            self.IsTooLong = true;
            return 0;
        }
        self.Bytes->append(data, size * count);
        self.Arrived += static_cast<int64_t>(size * count);
        return size * count;
    }

    // Once the headers are in: the whole file replaces what an earlier request brought, and a part must be the rest
    // of it, to its very end. False for any other part.
    bool BeginBody() {
        if (std::exchange(HasBegunBody, true))
            return !IsWrongPart;
        long status = 0;
        curl_easy_getinfo(Handle, CURLINFO_RESPONSE_CODE, &status);
        if (status != HttpPartialContent) {
            Bytes->clear();
            return true;
        }
        long long first = -1, last = -1, total = -1;
        curl_header* range = nullptr;
        IsWrongPart = curl_easy_header(Handle, "Content-Range", 0, CURLH_HEADER, -1, &range) != CURLHE_OK ||
                      std::sscanf(range->value, "bytes %lld-%lld/%lld", &first, &last, &total) != 3 ||
                      std::cmp_not_equal(first, ResumesFrom) || last < first || total <= last || last != total - 1;
        WholeSize = total;
        return !IsWrongPart;
    }
};

WebRequest::WebRequest(const std::string& url) : WebRequest(url, Limits{}) {}

WebRequest::WebRequest(const std::string& url, Limits limits, std::string received) : limits(limits) {
    if (url.starts_with(FileScheme)) {
        readFile(url.substr(FileScheme.size()));
    } else {
        bytes = std::move(received);
        startTransfer(url);
    }
}

WebRequest::~WebRequest() = default;

void WebRequest::TrustAuthorities(std::string pemFile) {
    authoritiesFile = std::move(pemFile);
}

void WebRequest::AwaitNetwork(std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    while (Transfer::AdvanceAll() > 0 && Clock::now() < deadline)
        curl_multi_poll(transfers(), nullptr, 0, /*timeout_ms=*/1, nullptr);
}

void WebRequest::readFile(const std::string& path) {
    try {
        // The game puts paths into addresses as they are, but an address from elsewhere may be escaped.
        const auto maxBytes = static_cast<size_t>(std::max<int64_t>(limits.MaxBytes, 0));
        auto contents = SafeFile::Read(path, maxBytes);
        if (!contents)
            contents = SafeFile::Read(takeText(curl_easy_unescape(nullptr, path.c_str(), 0, nullptr)), maxBytes);
        if (contents)
            bytes = std::move(*contents);
        else
            finish("There is no file " + path);
    } catch (const std::exception& failure) {
        // A file too large to hold fails here too, not only one that cannot be opened.
        finish(failure.what());
    }
}

void WebRequest::startTransfer(const std::string& url) {
    const bool local = isLoopback(url);
    transfer = std::make_unique<Transfer>();
    transfer->Bytes = &bytes;
    transfer->MaxBytes = limits.MaxBytes;
    transfer->ResumesFrom = bytes.size();
    CURL* handle = transfer->Handle;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    if (!bytes.empty())
        curl_easy_setopt(handle, CURLOPT_RANGE, (std::to_string(bytes.size()) + "-").c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, BufferSize);
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.MaxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Transfer::Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->Message.data());
    curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
    if (local)
        curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
    if (const char* pemFile = authoritiesFile.empty() ? std::getenv("SSL_CERT_FILE") : authoritiesFile.c_str())
        curl_easy_setopt(handle, CURLOPT_CAINFO, pemFile);
    curl_multi_add_handle(transfers(), handle);
}

bool WebRequest::IsDone() {
    if (!transfer)
        return true;

    Transfer::AdvanceAll();
    const Clock::time_point now = Clock::now();
    const auto since = [now](Clock::time_point then) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - then);
    };
    Transfer& current = *transfer;
    if (current.Result == CURLE_OK) {
        // An empty or a short answer to a request for the rest must not leave the file looking whole.
        const bool isWhole =
            current.BeginBody() && (!current.WholeSize || std::cmp_equal(*current.WholeSize, bytes.size()));
        finish(isWhole ? "" : "The server sent another part of the file than was asked for");
    } else if (current.IsTooLong || current.Result == CURLE_FILESIZE_EXCEEDED) {
        finish("The file is longer than expected");
    } else if (current.IsWrongPart) {
        finish("The server sent another part of the file than was asked for");
    } else if (current.Result) {
        // An error status is the server's answer, not a part of the file.
        finish(current.Message[0] ? current.Message.data() : curl_easy_strerror(*current.Result),
            /*keepsPartial=*/current.Result != CURLE_HTTP_RETURNED_ERROR);
    } else if (current.Arrived != current.ArrivedSeen) {
        current.ArrivedSeen = current.Arrived;
        current.LastProgress = now;
    } else if (since(current.LastProgress) >= limits.StallLimit) {
        finish("The transfer has stalled", /*keepsPartial=*/true);
    }
    if (transfer && since(current.StretchStarted) >= limits.SlowLimit.Window) {
        if (current.Arrived - current.ArrivedBeforeStretch < limits.SlowLimit.MinimumBytes) {
            finish("The transfer is too slow", /*keepsPartial=*/true);
        } else {
            current.StretchStarted = now;
            current.ArrivedBeforeStretch = current.Arrived;
        }
    }
    return !transfer;
}

void WebRequest::finish(std::string failure, bool keepsPartial) {
    transfer.reset();
    error = std::move(failure);
    if (!error.empty()) {
        if (keepsPartial)
            partial = std::move(bytes);
        bytes.clear();
    }
}

} // namespace Engine
