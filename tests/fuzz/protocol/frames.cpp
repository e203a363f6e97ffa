// Whatever a server sends, the frame parser neither crashes nor allocates out of proportion.

#include <sanitizer/allocator_interface.h>

#include "platform/base/Log.h"
#include "platform/base/codec.h"
#include "protocol/PacketBuffer.h"
#include "protocol/WireBuffer.h"

namespace brim::proto {
namespace {

// Together these bound the memory held after parsing: a 100-byte body may cost up to 8192 + 64 *
// 100 = 14592 bytes.
constexpr size_t kAllowancePerByte = 64;
constexpr size_t kAllowancePerMessage = 8192;

void require(bool holds) {
    if (!holds)
        std::abort();
}

// Writes length, type id and compression flag, then a checksum if the flag is set. The checksum
// counts towards the length: a 10-byte body marked as compressed gives length 14 and a frame of 19
// bytes. The body itself is written as it is, not compressed.
std::string frameOf(const Type& type, bool isCompressed, std::string_view body) {
    WireWriter out;
    out.writeNumber(body.size() + (isCompressed ? 4 : 0), 2);
    out.writeNumber(static_cast<uint32_t>(type.id), 2);
    out.writeNumber(isCompressed, 1);
    if (isCompressed)
        out.writeNumber(codec::crc32(body), 4);
    out.writeBytes(body);
    return out.take();
}

void parseAsStream(std::string_view bytes) {
    PacketBuffer whole, inPieces;
    const size_t half = bytes.size() / 2;
    // A statement of its own, because the buffer carries an unfinished frame over to the next call
    // and the halves must go in in order.
    const size_t first = inPieces.parsePackets(bytes.substr(0, half)).size();
    require(first + inPieces.parsePackets(bytes.substr(half)).size() == whole.parsePackets(bytes).size());
}

/// Chance would rarely find an id or a checksum, so the input is also given a correct header.
void parseAsBody(const Type& type, std::string_view body) {
    // The body is rarely valid compressed data, so the result is ignored; it is enough that
    // parsing survives.
    PacketBuffer().parsePackets(frameOf(type, true, body));

    const std::string frame = frameOf(type, false, body);
    // Measured once the frame exists, so the difference is what the parser and its messages hold.
    const size_t before = __sanitizer_get_current_allocated_bytes();
    const auto messages = PacketBuffer().parsePackets(frame);
    require(__sanitizer_get_current_allocated_bytes() <=
            before + kAllowancePerMessage + kAllowancePerByte * body.size());

    // An arbitrary body need not be a canonical encoding, so the comparison starts from the first
    // re-encoding instead of the input.
    const std::string encoded = encode(type, messages.at(0).object());
    Message again(type);
    decode(type, again.objectToFill(), encoded);
    require(encode(type, again.object()) == encoded);
}

} // namespace
} // namespace brim::proto

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brim::proto;
    brim::setLogLevel(brim::LogLevel::Off);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    parseAsStream(bytes);

    WireReader in(bytes);
    const Type& type = *Protocol::messages()[in.readNumber(2) % Protocol::messages().size()];
    // Leaves room for the four checksum bytes that a frame marked as compressed adds to its
    // length.
    parseAsBody(type, in.readBytes(std::min<size_t>(in.remaining(), PacketBuffer::kMaxBodySize - 4)));
    return 0;
}
