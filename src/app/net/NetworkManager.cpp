/*
 * Runs the connection to the game server, from trying the addresses to delivering messages. A
 * request goes from `send2Socket` either into the queue, which `flushMessagePack` empties in
 * batches, or straight to the socket behind that queue. Incoming bytes are parsed, and a message
 * settles the heartbeat or the awaited answer before any listener gets it. The frame event drives
 * heartbeats and flushes while connected. Until the guide is over, only the login request goes
 * out, and of the messages that arrive only `SCUserData` reaches the listeners.
 */
#include "app/net/NetworkManager.h"

#include <algorithm>
#include <ctime>

#include "app/net/requestKinds.h"
#include "app/routes/core.h"
#include "framework/SocketTCP.h"
#include "platform/base/Log.h"
#include "platform/base/Scheduler.h"
#include "protocol/ProtocolCommandID.h"
#include "protocol/ProtocolConst.h"
#include "protocol/connection.h"

namespace brim {
namespace {

using Id = proto::ProtocolCommandID;

constexpr int kHeartbeatSeconds = 10;
constexpr int kMostUnansweredHeartbeats = 3;
/// Bytes of an entry that are kept free for the batch's own header and counts.
constexpr size_t kBatchOverhead = 20;

/// Processor time in the heartbeat's unit. It starts again from zero when it outgrows its field.
int processorTicks() {
    // Multiplying before dividing keeps the ticks finer than a second. The remainder wraps at 2^31
    // ticks, after about 21,475 seconds of processor time.
    constexpr int64_t kTicksPerSecond = 100'000;
    return static_cast<int>(std::clock() * kTicksPerSecond / CLOCKS_PER_SEC % (int64_t{1} << 31));
}

/// Frames the request into `frame`, which keeps its room from one request to the next.
bool frameInto(proto::MessageView request, std::string& frame) {
    frame.clear();
    try {
        proto::PacketBuffer::appendPacket(request, frame);
        return true;
    } catch (const proto::EncodeError&) {
        reportCurrentException();
        return false;
    }
}

} // namespace

NetworkManager::NetworkManager(NetworkDelegate& delegate) : _delegate(delegate) {
    eventMgr().addEventListener(event::FRAME_UPDATE, bind([this] { update(); }));
}

// Defined here, where `SocketTCP` is complete: the header only declares it, and `unique_ptr` needs
// the full type to delete it.
NetworkManager::~NetworkManager() = default;

void NetworkManager::connect(std::optional<std::vector<ServerAddress>> servers, Callback<void()> callback) {
    _socketTCP.reset();
    if (servers)
        _serverInfoArray = std::move(*servers);
    if (callback)
        connectedCallBack = std::move(callback);
    _serverInfoIndex = 0;
    connectNextServer();
}

bool NetworkManager::connectNextServer() {
    if (_serverInfoIndex >= _serverInfoArray.size())
        return false;
    const ServerAddress server = _serverInfoArray[_serverInfoIndex++];
    // Silence on the old connection must not count against the new one. The index has already
    // moved on, so a failure from here on leads to the following server.
    _heartbeatSendCnt = _heartbeatRecvCnt = 0;
    createNewSocket();
    _delegate.onConnecting(server);
    _socketTCP->connect(server.host, server.port);
    return true;
}

bool NetworkManager::isConnected() const {
    return _socketTCP && _socketTCP->isConnected();
}

void NetworkManager::release() {
    eventMgr().removeEventListenersByTag(*this);
    _socketTCP.reset();
}

void NetworkManager::safeClose() {
    // Releasing destroys the socket, so waiting for the next frame lets a caller inside one of the
    // socket's signals return first.
    scheduler().after(0s, bind([this] { release(); }));
}

void NetworkManager::createNewSocket() {
    _socketTCP = std::make_unique<SocketTCP>();
    _buf.init();
    _socketTCP->connected.connect(bind([this] { onConnected(); }));
    _socketTCP->disconnected.connect(bind([this] { onDisconnected(); }));
    _socketTCP->connectFailure.connect(bind([this] { onConnectFailure(); }));
    _socketTCP->data.connect(bind([this](std::string_view bytes) { onReceiveMessage(bytes); }));
}

void NetworkManager::onConnected() {
    // Copied, since the callback below may call `connect` and replace the list.
    const ServerAddress server = _serverInfoArray[_serverInfoIndex - 1];
    _disconnectionReported = false;
    _delegate.onWaitEnded();
    connectedCallBack();
    _delegate.onConnected(server);
}

void NetworkManager::onDisconnected() {
    // A loss found by the foreground check is marked as reported, so that the next request doesn't
    // report it again. In the login scene a break counts as a failed attempt and moves on to the
    // next server.
    if (_isCheckingAfterBackground) {
        _disconnectionReported = true;
        _delegate.onWaitEnded();
        _delegate.onConnectionLostInBackground();
    } else if (_delegate.isInLoginScene()) {
        onConnectFailure();
    } else if (!isOfflineForGuide()) {
        reportConnectionFailed();
    }
}

void NetworkManager::onConnectFailure() {
    // The order of the conditions matters: `connectNextServer` starts an attempt, so it must not
    // be called while the guide runs offline.
    if (!isOfflineForGuide() && !connectNextServer())
        reportConnectionFailed();
}

bool NetworkManager::isOfflineForGuide() const {
    return !_delegate.isGuideOver() && !_delegate.isInLoginScene();
}

void NetworkManager::reportConnectionFailed() {
    _delegate.onWaitEnded();
    _delegate.onConnectionFailed();
}

void NetworkManager::onEnterBackground() {
    _connectedBeforeEnterBackground = isConnected();
}

void NetworkManager::onEnterForeground() {
    if (!_connectedBeforeEnterBackground || !isConnected())
        return;
    // The flag is up only during this read, so that a break found by it is reported as one that
    // happened in the background.
    _isCheckingAfterBackground = true;
    _socketTCP->receive();
    _isCheckingAfterBackground = false;
}

void NetworkManager::send2Socket(proto::MessageView request) {
    requested.emit(request);
    if (request.id() != Id::CSAccountLoginReq && !_delegate.isGuideOver())
        return;
    if (isLinkDown())
        return reportLinkDownOnce();
    if (!frameInto(request, _frame))
        return;

    // What can't be queued is sent at once, but after the waiting frames, so that it doesn't
    // overtake requests made earlier.
    if (!tryToQueue(request, _frame)) {
        flushMessagePack();
        _socketTCP->send(_frame);
    }
    // Once the frame has gone or is queued, so that nothing the delegate does can reach the room that it was made in.
    if (const auto answer = blockingAnswerOf(request.id())) {
        _awaitedAnswer = answer;
        _delegate.onWaitBegan();
    }
}

bool NetworkManager::isLinkDown() const {
    // With a limit of 3, the fourth unanswered heartbeat makes the link count as down, even while
    // the socket is still connected.
    return !isConnected() || _heartbeatSendCnt - _heartbeatRecvCnt > kMostUnansweredHeartbeats;
}

void NetworkManager::reportLinkDownOnce() {
    // The login scene moves on to the next server by itself.
    const bool hasAnotherTry = _delegate.isInLoginScene() && _serverInfoIndex < _serverInfoArray.size();
    if (_disconnectionReported || _serverInfoArray.empty() || hasAnotherTry)
        return;
    _disconnectionReported = true;
    reportConnectionFailed();
}

bool NetworkManager::tryToQueue(proto::MessageView request, const std::string& frame) {
    if (!enableMessagePack || isInstantRequest(request.id()))
        return false;
    if (frame.size() >= ProtocolConst::MESSAGE_DATA_MAX_SIZE - kBatchOverhead) {
        logInfo("Message {} is oversized, cur:{} max:{}", request.name(), frame.size(),
                ProtocolConst::MESSAGE_DATA_MAX_SIZE);
        return false;
    }
    // Only the latest view of the map matters.
    const auto queued = std::span(_queuedIds).first(_queuedCount);
    if (const auto mapLoad = std::ranges::find(queued, Id::CSLoadRMapReq);
        request.id() == Id::CSLoadRMapReq && mapLoad != queued.end()) {
        // The new view takes the old one's place in the queue, and the id stored there is already
        // right. The search covers only the first `_queuedCount` ids, as later entries are left
        // over from frames already sent.
        _queuedFrames[mapLoad - queued.begin()].assign(frame);
        return true;
    }
    if (_queuedCount == _queuedFrames.size()) {
        _queuedFrames.emplace_back();
        _queuedIds.emplace_back();
    }
    _queuedFrames[_queuedCount].assign(frame);
    _queuedIds[_queuedCount++] = request.id();
    return true;
}

void NetworkManager::flushMessagePack() {
    // Set even when nothing is sent, so a request that bypasses the queue also puts off the next
    // batch by a full period. Without a connection the frames stay queued.
    _lastFlushTime = monotonicTime();
    if (_queuedCount == 0 || !isConnected())
        return;
    const size_t count = std::exchange(_queuedCount, 0);
    proto::PacketBuffer::forEachBatch(std::span(_queuedFrames).first(count), _batch,
                                      [this](std::string_view batch) { _socketTCP->send(batch); });
}

void NetworkManager::update() {
    if (!isConnected())
        return;
    updateHeartbeatFunc();
    if (_queuedCount > 0 && monotonicTime() >= _lastFlushTime + flushMsgPackPeriod)
        flushMessagePack();
}

void NetworkManager::updateHeartbeatFunc() {
    const auto now = static_cast<int64_t>(wallTime().count());
    if (now < _nextHeartbeatTime)
        return;
    // Counted from now, not from the time that was due: a heartbeat due at 110 but sent at 150 is
    // followed by one at 160, with no burst to catch up.
    _nextHeartbeatTime = now + kHeartbeatSeconds;
    send2Socket(proto::CS_HEARTBEAT{.m_iHeartBeat = static_cast<int>(now), .nCTime = processorTicks()});
    ++_heartbeatSendCnt;
}

void NetworkManager::onReceiveMessage(std::string_view bytes) {
    for (const proto::Message& message : _buf.parsePackets(bytes)) {
        received.emit(message);
        handleMessage(message);
    }
}

void NetworkManager::handleMessage(const proto::Message& message) {
    if (const auto* heartbeat = message.find<proto::SC_HEARTBEAT>()) {
        _delegate.onServerTime(heartbeat->nTimeStamp);
        ++_heartbeatRecvCnt;
        // Late answers can close the gap again, and then a new silence is a new loss.
        if (!isLinkDown())
            _disconnectionReported = false;
        return;
    }
    const auto* error = message.find<proto::SCErrorMsg>();
    if (error)
        _delegate.onServerError(*error);
    // An error ends the wait whichever request it belongs to, as it isn't matched with the awaited
    // one.
    if (_awaitedAnswer && (error || message.id() == _awaitedAnswer)) {
        _awaitedAnswer.reset();
        _delegate.onWaitEnded();
    }
    if (_delegate.isGuideOver() || message.id() == Id::SCUserData)
        dispatchEvent(message);
}

void NetworkManager::dispatchEvent(const proto::Message& message) {
    // An id that no listener has ever been registered for has no event, and its message is dropped
    // here.
    if (const auto event = _events.find(message.id()); event != _events.end())
        _listeners.dispatchEvent(event->second, message);
}

void NetworkManager::guideEventSend(const proto::Message& message) {
    if (!_delegate.isGuideOver())
        dispatchEvent(message);
}

const Event<proto::Message>& NetworkManager::eventOf(Id id, std::string_view name) {
    // Nodes of a `std::map` don't move, so the returned reference stays valid as more events are
    // added. The name counts only the first time an id is seen.
    return _events.try_emplace(id, Event<proto::Message>{name}).first->second;
}

} // namespace brim
