#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/net/NetworkDelegate.h"
#include "framework/EventProtocol.h"
#include "platform/base/Clock.h"
#include "protocol/Message.h"
#include "protocol/PacketBuffer.h"

namespace brim {

class SocketTCP;

/// The one connection to a game server: it tries the servers in turn, batches requests, keeps the heartbeat going and
/// hands each message that arrives to its listeners.
class NetworkManager : public Owner, public Current<NetworkManager> {
public:
    explicit NetworkManager(NetworkDelegate& delegate);
    ~NetworkManager() override;

    /// The least time between two batches. With zero there is one on every frame.
    Seconds flushMsgPackPeriod{};
    bool enableMessagePack = true;
    /// Runs after every successful connect.
    Callback<void()> connectedCallBack;

    /// Hears every request that is handed over, also one that is then dropped.
    Signal<proto::MessageView> requested;
    /// Hears every message that arrives, before its listeners do.
    Signal<proto::MessageView> received;

    /// Starts at the first server. Without a list or a callback, the last one given stays.
    void connect(std::optional<std::vector<ServerAddress>> servers = {}, Callback<void()> callback = {});
    /// False when no server is left.
    bool connectNextServer();
    bool isConnected() const;
    /// Ends the connection, the heartbeat and the flushing for good.
    void release();
    /// `release`, on the next frame.
    void safeClose();

    void onEnterBackground();
    void onEnterForeground();

    /// A request that can't be sent is dropped, and the caller is not told.
    void send2Socket(proto::MessageView request);
    void flushMessagePack();

    /// As on the bus, a listener's owner is its tag: a second listener of one owner for one message is refused.
    template <class T>
    bool addEventListener(Callback<void(const T&)> listener) {
        const auto unpack = [listener](const proto::Message& message) { listener(message.get<T>()); };
        Callback<void(const proto::Message&)> unpacked;
        if (listener)
            unpacked = Bound<decltype(unpack)>{listener.lifetime(), unpack};
        return _listeners.addEventListener(eventOf(T::proto_cmd_id, T::kType.name), std::move(unpacked));
    }
    template <class T>
    void removeEventListener(const Owner& tag) {
        _listeners.removeEventListener(eventOf(T::proto_cmd_id, T::kType.name), tag);
    }
    void removeEventListenersByTag(const Owner& tag) { _listeners.removeEventListenersByTag(tag); }
    void removeAllEventListeners() { _listeners.removeAllEventListeners(); }
    size_t listenerCount() const { return _listeners.listenerCount(); }

    /// Hands a message to its listeners, and does nothing else with it.
    void dispatchEvent(const proto::Message& message);
    /// Dispatches one of the guide's scripted messages. Once the guide is over it does nothing.
    void guideEventSend(const proto::Message& message);

private:
    const Event<proto::Message>& eventOf(proto::ProtocolCommandID id, std::string_view name);

    void createNewSocket();
    void onConnected();
    void onDisconnected();
    void onConnectFailure();
    bool isOfflineForGuide() const;
    void reportConnectionFailed();

    void update();
    void updateHeartbeatFunc();
    bool isLinkDown() const;
    void reportLinkDownOnce();
    bool tryToQueue(proto::MessageView request, const std::string& frame);

    void onReceiveMessage(std::string_view bytes);
    void handleMessage(const proto::Message& message);

    NetworkDelegate& _delegate;
    EventProtocol _listeners;
    std::map<proto::ProtocolCommandID, Event<proto::Message>> _events;

    std::unique_ptr<SocketTCP> _socketTCP;
    proto::PacketBuffer _buf;
    std::vector<ServerAddress> _serverInfoArray;
    /// How many servers have been tried, so the one in use is the one before this index.
    size_t _serverInfoIndex = 0;
    bool _connectedBeforeEnterBackground = false;
    bool _isCheckingAfterBackground = false;
    /// Whether the player has been told of this loss. A new connection, or a heartbeat answered in time again, ends
    /// the loss.
    bool _disconnectionReported = false;

    /// The answer that ends the wait for the last blocking request.
    std::optional<proto::ProtocolCommandID> _awaitedAnswer;

    int64_t _nextHeartbeatTime = 0;
    int _heartbeatSendCnt = 0;
    int _heartbeatRecvCnt = 0;

    /// The frames that wait for the next batch are the first `_queuedCount`. The others keep their room for later
    /// frames, so that once the queue has grown, a request is framed, queued and batched without allocating.
    std::vector<std::string> _queuedFrames;
    std::vector<proto::ProtocolCommandID> _queuedIds;
    size_t _queuedCount = 0;
    std::string _frame;
    std::string _batch;
    Seconds _lastFlushTime{};
};

inline NetworkManager& networkManager() {
    return NetworkManager::current();
}

} // namespace brim
