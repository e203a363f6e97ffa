/*
 * Passes HTTP requests from the library's threads to the thread that calls poll. A request's
 * thread queues it with a promise and blocks until poll has fulfilled that promise, so requests
 * hang unless poll is called regularly. The mutex guards the queue and the closing flag, which are
 * all that the threads share.
 */
#include "devserver/net/Portal.h"

#include <future>
#include <thread>

#include <httplib.h>

#include "devserver/core/Arguments.h"

namespace brim::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";
constexpr size_t kThreads = 4;
constexpr int kFailed = 500;
constexpr int kUnavailable = 503;

} // namespace

struct Portal::Workings {
    struct Waiting {
        WebRequest request;
        std::promise<WebAnswer> answer;
    };

    /// On one of the server's threads.
    WebAnswer awaitAnswer(const httplib::Request& request) {
        std::unique_lock lock(mutex);
        if (isClosing)
            return {kUnavailable};
        waiting.push_back({{request.path, {request.params.begin(), request.params.end()}}});
        // Taken while the lock is held, because poll may move the whole queue away as soon as it
        // is released.
        auto answer = waiting.back().answer.get_future();
        lock.unlock();
        return answer.get();
    }

    httplib::Server server;
    std::thread listener;
    std::mutex mutex;
    std::vector<Waiting> waiting;
    bool isClosing = false;
};

Portal::Portal(int port) : _workings(std::make_unique<Workings>()), _port(port) {
    httplib::Server& server = _workings->server;
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    server.set_tcp_nodelay(true);
    // One request per connection, so that an idle client doesn't hold one of the few threads.
    server.set_keep_alive_max_count(1);
    // The library's default would let two servers share a port.
    server.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        const WebAnswer answer = _workings->awaitAnswer(request);
        response.status = answer.status;
        if (!answer.isCutOff)
            return response.set_content(answer.body, kContentType);
        // Announces the full size, sends half of it and then breaks off: of 1000 bytes, 500
        // arrive. The answer is captured by value, as this runs after the handler has returned.
        response.set_content_provider(answer.body.size(), kContentType, [answer](size_t, size_t size, auto& sink) {
            sink.write(answer.body.data(), size / 2);
            return false;
        });
    });
    if (port == 0 ? (_port = server.bind_to_any_port(kLoopback)) < 0 : !server.bind_to_port(kLoopback, port))
        failWith("the portal can't listen on port {}", port);
    _workings->listener = std::thread([&server] { server.listen_after_bind(); });
    // Waits until the server runs, so that a portal destroyed right away has something to stop.
    while (!server.is_running())
        std::this_thread::yield();
}

Portal::~Portal() {
    {
        const std::lock_guard lock(_workings->mutex);
        _workings->isClosing = true;
    }
    // Comes after isClosing is set, so that no request can queue behind it. A thread still waiting
    // for its answer would keep join from returning.
    poll([](const WebRequest&) { return WebAnswer{kUnavailable}; });
    _workings->server.stop();
    _workings->listener.join();
}

void Portal::poll(const std::function<WebAnswer(const WebRequest&)>& answer) {
    std::unique_lock lock(_workings->mutex);
    // Takes the queue out under the lock and answers without it, so that new requests can queue
    // meanwhile.
    auto waiting = std::exchange(_workings->waiting, {});
    lock.unlock();
    for (auto& each : waiting) {
        try {
            each.answer.set_value(answer(each.request));
        } catch (...) {
            reportCurrentException();
            each.answer.set_value({kFailed});
        }
    }
}

} // namespace brim::server
