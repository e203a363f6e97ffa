#pragma once

#include "app/net/NetworkManager.h"
#include "protocol/json.h"

namespace brim::test {

/// The run's network client without a server: it keeps what is sent, and a test hands it what is to arrive. It needs
/// an `EventMgr` made before it.
class RecordingNetwork final : public NetworkDelegate {
public:
    /// While it is set, only scripted messages are delivered.
    bool isGuideRunning = false;

    RecordingNetwork() {
        _network.requested.connect(_network.bind([this](proto::MessageView request) {
            _sent.push_back(proto::messageFromJson(request.name(), proto::toJson(request)));
        }));
    }

    /// The requests of one kind, in order.
    template <class T>
    std::vector<T> sent() const {
        std::vector<T> requests;
        for (const auto& message : _sent)
            if (const T* request = message.template find<T>())
                requests.push_back(*request);
        return requests;
    }
    size_t sentCount() const { return _sent.size(); }
    void forgetSent() { _sent.clear(); }

    template <class T>
    void receive(T message) {
        _network.dispatchEvent(proto::Message(std::move(message)));
    }

private:
    bool isGuideOver() const override { return !isGuideRunning; }

    std::vector<proto::Message> _sent;
    NetworkManager _network{*this};
};

} // namespace brim::test
