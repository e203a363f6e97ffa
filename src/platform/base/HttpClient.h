#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Scheduler.h"

namespace brim {

struct HttpRequest {
    std::string url;
    /// For the whole call.
    Seconds timeout = 8s;
    Seconds connectTimeout = 30s;
    /// The call also fails when no byte has come for this long. A long download sets this and a generous `timeout`.
    Seconds stallTimeout = 30s;
    size_t maxBytes = 4 * 1024 * 1024;
    /// Hears the bytes received and the bytes expected (0 if unknown), at most once a frame.
    Callback<void(int64_t received, int64_t expected)> onProgress;
};

struct HttpResponse {
    /// 0 if no whole answer came. `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool isOk() const { return status >= 200 && status <= 206; }
};

/// HTTP and HTTPS GET without threads: while a call is open, the scheduler drives it once a frame.
class HttpClient : public Owner, public Current<HttpClient> {
public:
    HttpClient();
    ~HttpClient() override;

    /// `onDone` runs once, and never from inside `get`. The call is given up when the owner of `onDone` goes.
    void get(HttpRequest request, Callback<void(const HttpResponse&)> onDone);
    /// Gives every open call up, unanswered.
    void cancelAll();
    size_t openCallCount() const { return _calls.size(); }

    /// Moves every call on and answers those that have ended.
    void poll();

private:
    struct Call;

    void collectResults();

    /// libcurl's multi handle.
    void* _multi;
    std::vector<std::shared_ptr<Call>> _calls;
    TimerId _pollTimer{};
};

inline HttpClient& httpClient() {
    return HttpClient::current();
}

} // namespace brim
