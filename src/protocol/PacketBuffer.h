#pragma once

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
    /// Only a server sends these.
    static std::string createCompressedPacket(MessageView message);
    /// Wraps frames, in order, into as few MessagePack frames as their length allows. One that is too long to be
    /// wrapped is passed on as it is.
    static std::vector<std::string> createBatches(std::span<const std::string> frames);

    /// The messages that these bytes complete, in order. A bad frame is logged and skipped.
    std::vector<Message> parsePackets(std::string_view bytes);

    /// Forgets the start of a frame that still waits for its end.
    void init() { _pending.clear(); }

private:
    std::string _pending;
};

} // namespace brim::proto
