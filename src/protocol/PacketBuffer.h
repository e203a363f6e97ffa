#pragma once

#include <functional>

#include "protocol/Message.h"
#include "protocol/wire.h"

namespace brim::proto {

/// The frame codec. It frames messages, and turns the bytes of one connection, arriving in pieces of any size, into
/// the messages that they hold.
class PacketBuffer {
public:
    /// The body's length (2 bytes), the command id (2) and the compression flag (1).
    static constexpr std::size_t kHeaderSize = 5;
    static constexpr std::size_t kMaxBodySize = 0xFFFF;

    /// Throws EncodeError for a message that no frame can carry.
    static std::string createPacket(MessageView message);
    /// The same, appended to `out`, which a caller may keep so that framing allocates nothing once it has the room.
    /// On an EncodeError `out` is left as it was.
    static void appendPacket(MessageView message, std::string& out);
    /// Only a server sends these.
    static std::string createCompressedPacket(MessageView message);
    /// Wraps frames, in order, into as few MessagePack frames as their length allows, each written into `batch` and
    /// handed to `send` in turn. One that is too long to be wrapped is passed on as it is. A caller who keeps `batch`
    /// batches without allocating once it has the room.
    static void forEachBatch(std::span<const std::string> frames, std::string& batch,
                             const std::function<void(std::string_view)>& send);

    /// The messages that these bytes complete, in order. A bad frame is logged and skipped.
    std::vector<Message> parsePackets(std::string_view bytes);

    /// Forgets the start of a frame that still waits for its end.
    void init() { _pending.clear(); }

private:
    std::string _pending;
};

} // namespace brim::proto
