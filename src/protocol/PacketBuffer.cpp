/*
 * Puts messages into length-prefixed frames and takes them out again. Packets are built through
 * appendFrame, which reserves the header, lets a callback append the body and then fills in the
 * length; the batch frame is laid out by hand in forEachBatch. Received bytes go the other way:
 * parsePackets collects them in _pending, takeFrame cuts off one whole frame at a time, and
 * decodeFrame inflates the body if needed and fills a message of the class with that id.
 */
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

void refuseAbove(std::size_t limit, std::size_t bodySize, MessageView message) {
    if (bodySize > limit)
        throw EncodeError(fmt::format("{} takes {} bytes, and the limit is {}", message.name(), bodySize, limit));
}

/// Appends a frame whose body `writeBody` appends. On an EncodeError, `out` is left as it was.
template <class WriteBody>
void appendFrame(MessageView message, bool isCompressed, std::string& out, const WriteBody& writeBody) {
    const std::size_t start = out.size();
    try {
        WireWriter frame(out);
        frame.writeZeros(2); // the body's length, known once it is written
        frame.writeNumber(static_cast<std::uint32_t>(message.id()), 2);
        frame.writeNumber(isCompressed, 1);
        writeBody();
        // `out` may already hold earlier frames, so the size is taken from `start`: with start at
        // 100 and 125 bytes in all, the body has 20.
        const std::size_t bodySize = out.size() - start - PacketBuffer::kHeaderSize;
        refuseAbove(PacketBuffer::kMaxBodySize, bodySize, message);
        frame.rewriteNumber(start, static_cast<std::uint32_t>(bodySize), 2);
    } catch (...) {
        out.resize(start);
        throw;
    }
}

/// Takes the first frame off the bytes, if it is whole.
std::optional<Frame> takeFrame(std::string_view& bytes) {
    WireReader in(bytes);
    const std::size_t length = in.readNumber(2);
    // The braces evaluate their entries from left to right, which keeps these reads in wire order.
    const Frame frame = {.id = static_cast<ProtocolCommandID>(in.readNumber(2)),
                         .isCompressed = in.readNumber(1) != 0,
                         .body = in.readBytes(length)};
    if (in.isCutShort())
        return std::nullopt;
    // Only a whole frame moves the view on; a partial one is read again from its first byte once
    // more has arrived.
    bytes.remove_prefix(PacketBuffer::kHeaderSize + length);
    return frame;
}

std::optional<std::string> inflateBody(std::string_view body) {
    WireReader in(body);
    const std::uint32_t checksum = in.readNumber(kChecksumSize);
    const std::string_view stream = in.readBytes(in.remaining());
    // The checksum covers the compressed stream, so damage is found before inflating. A body under
    // 4 bytes is caught here too.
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
    // Declared out here because decode reads through a view of it.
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
    std::string frame;
    appendPacket(message, frame);
    return frame;
}

void PacketBuffer::appendPacket(MessageView message, std::string& out) {
    appendFrame(message, false, out, [&] { encodeInto(message.type(), message.object(), out); });
}

std::string PacketBuffer::createCompressedPacket(MessageView message) {
    const std::string plain = encode(message.type(), message.object());
    // inflateBody applies the same limit on the way in. The compressed form must also fit the
    // frame: next to the 4 checksum bytes, the stream can have at most 65531.
    refuseAbove(ProtocolConst::PROTOMSG_MAX_LEN, plain.size(), message);
    const std::string stream = codec::deflate(plain);
    std::string frame;
    appendFrame(message, true, frame, [&] {
        WireWriter body(frame);
        body.writeNumber(codec::crc32(stream), kChecksumSize);
        body.writeBytes(stream);
    });
    return frame;
}

void PacketBuffer::forEachBatch(std::span<const std::string> frames, std::string& batch,
                                const std::function<void(std::string_view)>& send) {
    // The batch is a MessagePack frame written by hand, its length and count filled in when it is sent.
    WireWriter out(batch);
    std::uint32_t count = 0;
    const auto begin = [&] {
        batch.clear();
        count = 0;
        out.writeZeros(2);
        out.writeNumber(static_cast<std::uint32_t>(MessagePack::proto_cmd_id), 2);
        out.writeNumber(0, 1);
        out.writeZeros(kBatchOverhead);
    };
    const auto flush = [&] {
        if (count == 0)
            return;
        out.rewriteNumber(0, static_cast<std::uint32_t>(batch.size() - kHeaderSize), 2);
        out.rewriteNumber(kHeaderSize, count, kBatchOverhead);
        // The next begin overwrites the string behind this view, so the receiver may use it only
        // until `send` returns.
        send(batch);
    };
    // An empty batch already counts 4 bytes here, so the longest frame that can be wrapped has
    // 65535 - 4 - 8 = 65523 bytes.
    const auto fits = [&](std::size_t entrySize) { return batch.size() - kHeaderSize + entrySize <= kMaxBodySize; };

    begin();
    for (const std::string& frame : frames) {
        const std::size_t entrySize = kBatchEntryOverhead + frame.size();
        if (!fits(entrySize)) {
            flush();
            begin();
        }
        // Still no room in an empty batch means that the frame can never be wrapped. The flush has
        // already sent what came before it, so the order holds.
        if (!fits(entrySize)) {
            send(frame);
            continue;
        }
        out.writeNumber(static_cast<std::uint32_t>(frame.size()), 4);
        out.writeText(frame);
        ++count;
    }
    flush();
}

std::vector<Message> PacketBuffer::parsePackets(std::string_view bytes) {
    _pending += bytes;
    std::vector<Message> messages;
    std::string_view rest = _pending;
    while (const auto frame = takeFrame(rest))
        if (auto message = decodeFrame(*frame))
            messages.push_back(std::move(*message));
    // Erasing waits until the loop is done, since `rest` and the frames' bodies are views into
    // _pending. If 20 bytes are pending and 6 remain, the first 14 go.
    _pending.erase(0, _pending.size() - rest.size());
    return messages;
}

} // namespace brim::proto
