/*
 * Runs HTTP GET requests through one libcurl multi handle on the thread that calls Poll, without
 * waiting for the network. Get sets up a Transfer and files it in Transfers; Poll lets
 * CollectFinished move libcurl forward and turn finished transfers into entries of ReadyQueue,
 * then runs their callbacks in queue order. A request that cannot start goes straight to
 * ReadyQueue, so its callback comes from Poll too. A request is in Transfers or in ReadyQueue, not
 * both, which Cancel and PendingCount rely on.
 */
#include "engine/platform/web/CurlWebClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    // If initialising throws, call_once leaves the flag unset and the next client tries again.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised");
    });
}

std::string TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
        line.remove_suffix(1);
    return std::string(line);
}

} // namespace

struct CurlWebClient::Impl {
    // libcurl keeps raw pointers to this object and its ErrorBuffer from Configure until Release,
    // so it must not move. Transfers therefore holds it by unique_ptr, which keeps the address
    // when the map grows.
    struct Transfer {
        WebRequestId Id = 0;
        CURL* Easy = nullptr;
        WebCallback OnComplete;
        std::string Body;
        std::string StatusLine; // of the last answer (redirects replace it)
        std::size_t MaxBody = 0;
        bool TooLarge = false;
        char ErrorBuffer[CURL_ERROR_SIZE] = {};
    };
    struct Ready {
        WebRequestId Id;
        WebCallback OnComplete;
        WebResult Result;
    };

    WebClientDesc Desc;
    CURLM* Multi = nullptr;
    std::unordered_map<WebRequestId, std::unique_ptr<Transfer>> Transfers;
    std::deque<Ready> ReadyQueue;
    WebRequestId NextId = 1;
    bool Polling = false;

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const size_t bytes = size * count;
        // Checked before appending, so Body never exceeds MaxBody. With MaxBody 100 and 90 bytes
        // held, a block of 10 fits and one of 11 stops the transfer.
        if (transfer->Body.size() + bytes > transfer->MaxBody) {
            transfer->TooLarge = true;
            return 0; // makes libcurl stop with a write error
        }
        transfer->Body.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            transfer->StatusLine = TrimLine(line);
            transfer->Body.clear(); // a new answer (after a redirect or a 100 Continue)
        }
        return size * count;
    }

    void Release(Transfer& transfer) {
        if (!transfer.Easy) return;
        // The handle must leave the multi set before it is cleaned up. Easy is nulled afterwards
        // so that a second call does nothing.
        curl_multi_remove_handle(Multi, transfer.Easy);
        curl_easy_cleanup(transfer.Easy);
        transfer.Easy = nullptr;
    }

    // Answers whether libcurl took the URL, the one option that comes from the caller of Get.
    // libcurl copies the string options, so url may go away afterwards.
    bool Configure(Transfer& transfer, const std::string& url) {
        CURL* e = transfer.Easy;
        bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, Desc.MaxRedirects);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        if (Desc.ConnectTimeoutSeconds > 0)
            curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, Desc.ConnectTimeoutSeconds);
        // 0 sets no limit on the whole transfer, so a long download is not cut off; only
        // connecting has a time limit.
        curl_easy_setopt(e, CURLOPT_TIMEOUT, 0L);
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps libcurl from using signals such as SIGALRM for timeouts, which would affect the
        // whole process.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(e, CURLOPT_USERAGENT, Desc.UserAgent.c_str());
        // Refuses a body whose announced size is too large; OnBody counts what really arrives, for
        // answers that announce no size.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(Desc.MaxBodyBytes));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::OnHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, transfer.ErrorBuffer);
        curl_easy_setopt(e, CURLOPT_PRIVATE, &transfer);
        return ok;
    }

    // Reads the status from the Easy handle, so it must run before Release. A status of 400 or
    // more is still a completed transfer: a 404 gives ProtocolError with the status line as Error
    // and carries the body, while a libcurl failure gives ConnectionError and no body.
    WebResult Finish(Transfer& transfer, CURLcode code) {
        WebResult result;
        long status = 0;
        curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
        result.StatusCode = status;
        if (code != CURLE_OK) {
            result.Result = EWebResult::ConnectionError;
            if (transfer.TooLarge || code == CURLE_FILESIZE_EXCEEDED)
                result.Error = fmt::format("The answer is larger than {} bytes", transfer.MaxBody);
            else if (transfer.ErrorBuffer[0] != '\0')
                result.Error = fmt::format("{}: {}", curl_easy_strerror(code), transfer.ErrorBuffer);
            else
                result.Error = curl_easy_strerror(code);
            return result;
        }
        result.Body = std::move(transfer.Body);
        if (status >= 400) {
            result.Result = EWebResult::ProtocolError;
            result.Error = transfer.StatusLine.empty() ? fmt::format("HTTP error {}", status)
                                                       : transfer.StatusLine;
        } else {
            result.Result = EWebResult::Success;
        }
        return result;
    }

    void CollectFinished() {
        int running = 0;
        curl_multi_perform(Multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&transfer));
            if (!transfer) continue;
            const CURLcode code = msg->data.result; // read before the handle goes away
            WebResult result = Finish(*transfer, code);
            const auto id = transfer->Id;
            ReadyQueue.push_back({id, std::move(transfer->OnComplete), std::move(result)});
            Release(*transfer);
            Transfers.erase(id);
        }
    }
};

CurlWebClient::CurlWebClient(WebClientDesc desc) : _impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    _impl->Desc = std::move(desc);
    _impl->Multi = curl_multi_init();
    if (!_impl->Multi) throw std::runtime_error("libcurl could not create a transfer set");
}

CurlWebClient::~CurlWebClient() {
    // Handles go before the multi handle they belong to. Callbacks still waiting are dropped
    // without being run.
    for (auto& [id, transfer] : _impl->Transfers) _impl->Release(*transfer);
    _impl->Transfers.clear();
    curl_multi_cleanup(_impl->Multi);
}

WebRequestId CurlWebClient::Get(std::string url, WebCallback onComplete) {
    auto& impl = *_impl;
    const auto id = impl.NextId++;
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->Id = id;
    transfer->OnComplete = std::move(onComplete);
    transfer->MaxBody = impl.Desc.MaxBodyBytes;
    transfer->Easy = curl_easy_init();

    const char* failure = nullptr;
    if (!transfer->Easy)
        failure = "libcurl could not create a request";
    else if (!impl.Configure(*transfer, url))
        failure = "The URL is not acceptable";
    else if (curl_multi_add_handle(impl.Multi, transfer->Easy) != CURLM_OK)
        failure = "libcurl could not start the request";

    if (failure) {
        // None of the failures leaves the handle in the multi set, so cleaning it up is enough.
        if (transfer->Easy) curl_easy_cleanup(transfer->Easy);
        impl.ReadyQueue.push_back({id, std::move(transfer->OnComplete),
                                   WebResult{.Result = EWebResult::ConnectionError, .Error = failure}});
        return id;
    }
    impl.Transfers.emplace(id, std::move(transfer));
    return id;
}

void CurlWebClient::Cancel(WebRequestId id) {
    auto& impl = *_impl;
    if (auto it = impl.Transfers.find(id); it != impl.Transfers.end()) {
        impl.Release(*it->second);
        impl.Transfers.erase(it);
        return;
    }
    // Not in flight, but the answer may already wait in ReadyQueue. An unknown or delivered id
    // matches nothing.
    std::erase_if(impl.ReadyQueue, [id](const Impl::Ready& r) { return r.Id == id; });
}

std::size_t CurlWebClient::PendingCount() const {
    return _impl->Transfers.size() + _impl->ReadyQueue.size();
}

void CurlWebClient::Poll() {
    auto& impl = *_impl;
    if (impl.Polling) return; // a callback polling again would deliver out of order
    impl.Polling = true;
    // Clears the flag also when a callback throws; otherwise later calls would return at once for
    // good.
    struct Reset {
        bool& Flag;
        ~Reset() { Flag = false; }
    } reset{impl.Polling};

    impl.CollectFinished();
    // Only what is ready now: failures of requests started by a callback come next frame.
    auto count = impl.ReadyQueue.size();
    // A callback may Cancel waiting answers, so the queue can run out before count does.
    while (count-- > 0 && !impl.ReadyQueue.empty()) {
        // Taken out before the call, since the callback may add to the queue or erase from it.
        auto ready = std::move(impl.ReadyQueue.front());
        impl.ReadyQueue.pop_front();
        if (ready.OnComplete) ready.OnComplete(ready.Result);
    }
}

} // namespace engine
