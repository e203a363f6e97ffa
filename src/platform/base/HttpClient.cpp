/*
 * Runs HTTP transfers on libcurl's multi interface without a thread of its own: a scheduler timer
 * calls poll() every frame while calls are open. get() adds a Call, poll() lets libcurl move the
 * data, then checks time limits, reports progress and delivers results. A Call counts as finished
 * once its `response` is set, whether by success or by failure, and it leaves the list before its
 * callback runs.
 */
#include "platform/base/HttpClient.h"

#include <cstdlib>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

namespace brim {
namespace {

constexpr long kMaxRedirects = 5;

/// This machine is never reached through a proxy, whatever else the user has exempted.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed)
        listed = std::getenv("NO_PROXY");
    // libcurl takes "*" as "no proxy at all" only when it stands alone, so nothing may be put in
    // front of it.
    if (listed && std::string_view(listed) == "*")
        return listed;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", listed ? listed : "");
}

} // namespace

/// One transfer. Its time-outs run on our clock, not on libcurl's, so that a test can move them.
struct HttpClient::Call {
    Call(CURLM* multi, HttpRequest request, Callback<void(const HttpResponse&)> onDone)
        : multi(multi), request(std::move(request)), onDone(std::move(onDone)) {
        // The constructor's parameter has been moved from by now, hence `this->request`.
        curl_easy_setopt(easy, CURLOPT_URL, this->request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A call that began with https may not be redirected to plain http.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         this->request.url.starts_with("https:") ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Call::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Lets collectResults() find the Call that belongs to a finished handle.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // A failed start is only recorded here; the caller hears of it from the next poll(), as
        // with other failures.
        if (curl_multi_add_handle(multi, easy) != CURLM_OK)
            failWith("the call could not be started");
    }

    ~Call() {
        // The handle must leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    static size_t receive(char* bytes, size_t, size_t count, void* self) {
        Call& call = *static_cast<Call*>(self);
        // The body never grows past maxBytes, so the difference can't go below zero. With a limit
        // of 100 and 90 bytes held, 11 more are refused. Returning 0 makes libcurl abort the
        // transfer with an error of its own.
        if (count > call.request.maxBytes - call.body.size()) {
            call.failWith("the answer is too large");
            return 0;
        }
        call.body.append(bytes, count);
        call.lastHeard = monotonicTime();
        return count;
    }

    // The first outcome stands, so "the answer is too large" isn't replaced by the write error
    // that libcurl reports after it.
    void failWith(std::string_view error) {
        if (!response)
            response = HttpResponse{.error = std::string(error)};
    }

    // An HTTP status such as 404 is no failure here: it arrives as the status, along with its
    // body.
    void finish(CURLcode result) {
        if (result != CURLE_OK)
            return failWith(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response = HttpResponse{.status = static_cast<int>(status), .body = std::move(body)};
    }

    // Three limits: until the connection stands, for the whole call, and since bytes last came in.
    // A call that already has its response is unaffected, since failWith() then does nothing.
    void checkTime() {
        const Seconds now = monotonicTime();
        curl_off_t connectedAfter = 0;
        curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectedAfter);
        const bool isUnreached = connectedAfter == 0 && now - started >= request.connectTimeout;
        if (isUnreached || now - started >= request.timeout || now - lastHeard >= request.stallTimeout)
            failWith("timed out");
    }

    void reportProgress() {
        // finish() moves the body into the response, so the last bytes must be counted there.
        const size_t received = response ? response->body.size() : body.size();
        if (received <= reportedBytes)
            return;
        reportedBytes = received;
        curl_off_t expected = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        // libcurl answers -1 for an unknown length, which is passed on as 0.
        request.onProgress(static_cast<int64_t>(received), std::max<int64_t>(expected, 0));
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    HttpRequest request;
    Callback<void(const HttpResponse&)> onDone;
    Seconds started = monotonicTime();
    Seconds lastHeard = started;
    std::string body;
    size_t reportedBytes = 0;
    std::optional<HttpResponse> response;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // The calls' handles belong to _multi, so they have to go before it does.
    _calls.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpClient::get(HttpRequest request, Callback<void(const HttpResponse&)> onDone) {
    _calls.push_back(std::make_shared<Call>(_multi, std::move(request), std::move(onDone)));
    if (!scheduler().isScheduled(_pollTimer))
        _pollTimer = scheduler().everyFrame(bind([this] { poll(); }));
}

void HttpClient::cancelAll() {
    // poll() may be looping over its copy of the list, which keeps these calls alive; clearing
    // onDone stops their progress reports there.
    for (const auto& call : _calls)
        call->onDone = nullptr;
    _calls.clear();
}

void HttpClient::poll() {
    std::erase_if(_calls, [](const auto& call) { return !call->onDone.lifetime().isAlive(); });
    collectResults();
    // A copy, because a callback may start and cancel calls.
    for (const auto& call : std::vector(_calls)) {
        call->checkTime();
        if (call->onDone)
            call->reportProgress();
        if (call->response) {
            // Removed first, so that a callback which starts or cancels calls finds the list
            // without this one. The loop's copy keeps the call alive meanwhile.
            std::erase(_calls, call);
            call->onDone(*call->response);
        }
    }
    // Checked after the callbacks, since one of them may have started a new call that still needs
    // the timer.
    if (_calls.empty())
        scheduler().cancel(_pollTimer);
}

void HttpClient::collectResults() {
    int count = 0;
    // Moves whatever data is ready without waiting; Call::receive runs inside it.
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        Call* call = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &call);
        // This only records the result. Removing the handle here would invalidate `message`; that
        // waits until the Call is destroyed.
        call->finish(message->data.result);
    }
}

} // namespace brim
