#include "protocol/PacketBuffer.h"

#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "protocol/ProtocolConst.h"
#include "protocol/WireBuffer.h"
#include "protocol/connection.h"

namespace brim::proto {
namespace {

constexpr std::size_t kChecksumSize = 4;
/// A batch's count; and an entry's length, which is written twice.
constexpr std::size_t kBatchOverhead = 4;
constexpr std::size_t kBatchEntryOverhead = 8;

struct Frame {
    ProtocolCommandID id;
    bool isCompressed;
    std::string_view body;
};

void refuseAbove(std::size_t limit, std::string_view body, MessageView message) {
    if (body.size() > limit)
        throw EncodeError(fmt::format("{} takes {} bytes, and the limit is {}", message.name(), body.size(), limit));
}

std::string writeFrame(MessageView message, bool isCompressed, std::string_view body) {
    refuseAbove(PacketBuffer::kMaxBodySize, body, message);
    WireWriter out;
    out.writeNumber(static_cast<std::uint32_t>(body.size()), 2);
    out.writeNumber(static_cast<std::uint32_t>(message.id()), 2);
    out.writeNumber(isCompressed, 1);
    out.writeBytes(body);
    return out.take();
}

/// Takes the first frame off the bytes, if it is whole.
std::optional<Frame> takeFrame(std::string_view& bytes) {
    WireReader in(bytes);
    const std::size_t length = in.readNumber(2);
    const Frame frame = {.id = static_cast<ProtocolCommandID>(in.readNumber(2)),
                         .isCompressed = in.readNumber(1) != 0,
                         .body = in.readBytes(length)};
    if (in.isCutShort())
        return std::nullopt;
    bytes.remove_prefix(PacketBuffer::kHeaderSize + length);
    return frame;
}

std::optional<std::string> inflateBody(std::string_view body) {
    WireReader in(body);
    const std::uint32_t checksum = in.readNumber(kChecksumSize);
    const std::string_view stream = in.readBytes(in.remaining());
    if (in.isCutShort() || codec::crc32(stream) != checksum)
        return std::nullopt;
    return codec::inflate(stream, ProtocolConst::PROTOMSG_MAX_LEN);
}

std::optional<Message> decodeFrame(const Frame& frame) {
    const Type* type = Protocol::findMessage(frame.id);
    if (!type) {
        logError("Can not find receive protocol in method:{}", static_cast<int>(frame.id));
        return std::nullopt;
    }
    std::optional<std::string> inflated;
    if (frame.isCompressed && !(inflated = inflateBody(frame.body))) {
        logError("The compressed body of {} is damaged or too long", type->name);
        return std::nullopt;
    }
    Message message(*type);
    decode(*type, message.objectToFill(), inflated ? *inflated : frame.body);
    return message;
}

} // namespace

std::string PacketBuffer::createPacket(MessageView message) {
    return writeFrame(message, false, encode(message.type(), message.object()));
}

std::string PacketBuffer::createCompressedPacket(MessageView message) {
    const std::string plain = encode(message.type(), message.object());
    refuseAbove(ProtocolConst::PROTOMSG_MAX_LEN, plain, message);
    const std::string stream = codec::deflate(plain);
    WireWriter body;
    body.writeNumber(codec::crc32(stream), kChecksumSize);
    body.writeBytes(stream);
    return writeFrame(message, true, body.take());
}

std::vector<std::string> PacketBuffer::createBatches(std::span<const std::string> frames) {
    std::vector<std::string> batches;
    MessagePack pack;
    std::size_t size = kBatchOverhead;
    const auto flush = [&] {
        if (!pack.message_data.empty())
            batches.push_back(createPacket(pack));
        pack = {};
        size = kBatchOverhead;
    };
    for (const std::string& frame : frames) {
        const std::size_t entrySize = kBatchEntryOverhead + frame.size();
        if (size + entrySize > kMaxBodySize)
            flush();
        if (size + entrySize > kMaxBodySize) {
            batches.push_back(frame);
        } else {
            pack.message_data.push_back({.size = static_cast<int>(frame.size()), .buffer = frame});
            size += entrySize;
        }
    }
    flush();
    return batches;
}

std::vector<Message> PacketBuffer::parsePackets(std::string_view bytes) {
    _pending += bytes;
    std::vector<Message> messages;
    std::string_view rest = _pending;
    while (const auto frame = takeFrame(rest))
        if (auto message = decodeFrame(*frame))
            messages.push_back(std::move(*message));
    _pending.erase(0, _pending.size() - rest.size());
    return messages;
}

} // namespace brim::proto
