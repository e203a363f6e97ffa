#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace brim::server {

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> query;
};

struct WebAnswer {
    int status = 200;
    std::string body;
    /// The whole body is announced, and half of it is sent.
    bool isCutOff = false;
};

/// An HTTP server on loopback. Its threads only carry requests: `poll` answers them, on the thread that calls it.
class Portal {
public:
    /// Throws if the port is taken. 0 takes any free one.
    explicit Portal(int port);
    ~Portal();

    int port() const { return _port; }
    void poll(const std::function<WebAnswer(const WebRequest&)>& answer);

private:
    struct Workings;

    std::unique_ptr<Workings> _workings;
    int _port;
};

} // namespace brim::server
