#include "engine/device/WebRequest.h"

#include "core/util/ProcessState.h"
#include "core/util/SafeFile.h"

#include <curl/curl.h>

#include <arpa/inet.h>
#include <array>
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
    const Clock::time_point Started = Clock::now();
    Clock::time_point LastProgress = Started;
    size_t BytesSeen = 0;
    std::string* Bytes = nullptr;
    int64_t MaxBytes = 0;
    bool IsTooLong = false;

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
        if (std::cmp_greater(self.Bytes->size() + size * count, self.MaxBytes)) {
            self.IsTooLong = true;
            return 0;
        }
        self.Bytes->append(data, size * count);
        return size * count;
    }
};

WebRequest::WebRequest(const std::string& url) : WebRequest(url, Limits{}) {}

WebRequest::WebRequest(const std::string& url, Limits limits) : limits(limits) {
    if (url.starts_with(FileScheme))
        readFile(url.substr(FileScheme.size()));
    else
        startTransfer(url);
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
    CURL* handle = transfer->Handle;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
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
    const auto since = [now = Clock::now()](Clock::time_point then) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(now - then);
    };
    if (transfer->Result == CURLE_OK) {
        finish({});
    } else if (transfer->IsTooLong || transfer->Result == CURLE_FILESIZE_EXCEEDED) {
        finish("The file is longer than expected");
    } else if (transfer->Result) {
        finish(transfer->Message[0] ? transfer->Message.data() : curl_easy_strerror(*transfer->Result));
    } else if (bytes.size() != transfer->BytesSeen) {
        transfer->BytesSeen = bytes.size();
        transfer->LastProgress = Clock::now();
    } else if (since(transfer->LastProgress) >= limits.StallLimit) {
        finish("The transfer has stalled");
    }
    if (transfer && since(transfer->Started) >= limits.TimeLimit)
        finish("The transfer took too long");
    return !transfer;
}

void WebRequest::finish(std::string failure) {
    transfer.reset();
    error = std::move(failure);
    if (!error.empty())
        bytes.clear();
}

} // namespace Engine
