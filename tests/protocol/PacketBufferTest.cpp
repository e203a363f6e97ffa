/*
 * Checks PacketBuffer from both ends: the bytes that framing and batching write, and the messages
 * that parsing gets back from whole, cut and damaged streams. The helper echo makes a proper frame
 * that carries a number, while frame and checked put one together by hand, so that its id, flag,
 * checksum or body can be wrong. The parsing tests number their frames and compare what numbersOf
 * returns, so a lost, doubled or reordered frame shows at once.
 */
#include "protocol/PacketBuffer.h"

#include "platform/base/codec.h"
#include "protocol/ProtocolConst.h"
#include "protocol/WireBuffer.h"
#include "protocol/connection.h"
#include "protocol/map.h"

namespace brim::proto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string echo(int number, size_t textLength = 3) {
    return PacketBuffer::createPacket(SCEchoResp{.i32 = number, .strName = std::string(textLength, 'x')});
}

// The header is five bytes, and the length in it counts the body alone. Body "abc" with id 2 and
// flag 1 becomes 0003 0002 01 616263.
std::string frame(int id, int flag, std::string_view body) {
    WireWriter out;
    out.writeNumber(body.size(), 2);
    out.writeNumber(id, 2);
    out.writeNumber(flag, 1);
    out.writeBytes(body);
    return out.take();
}

// The body of a compressed frame: the CRC-32 of the deflated bytes, then those bytes. A damage
// other than 0 flips bits of the checksum, so that it no longer matches.
std::string checked(std::string_view stream, uint32_t damage = 0) {
    WireWriter out;
    out.writeNumber(codec::crc32(stream) ^ damage, 4);
    out.writeBytes(stream);
    return out.take();
}

/// The batches of the frames, each written into room of its own.
std::vector<std::string> batchesOf(std::span<const std::string> frames) {
    std::vector<std::string> batches;
    std::string batch;
    PacketBuffer::forEachBatch(frames, batch, [&](std::string_view whole) { batches.emplace_back(whole); });
    return batches;
}

std::vector<int> numbersOf(const std::vector<Message>& messages) {
    std::vector<int> numbers;
    for (const Message& message : messages)
        numbers.push_back(message.get<SCEchoResp>().i32);
    return numbers;
}

TEST(PacketBuffer, FramesAndBatchesByteForByte) {
    EXPECT_EQ(codec::toHex(PacketBuffer::createPacket(CSEchoReq{1, "test"})), "000c000100000000010000000474657374");
    // The pack's body has 0x15 = 21 bytes: a count of 1, two numbers that are both 9, and the
    // inner frame of 9 bytes, which is 5 of header and 4 for nPos, 500 = 0x1f4.
    const std::array frames = {PacketBuffer::createPacket(CSRMapResDetailReq{.nPos = 500})};
    EXPECT_EQ(codec::toHex(batchesOf(frames).at(0)), "0015006400"
                                                     "000000010000000900000009"
                                                     "0004003f00000001f4");
}

TEST(PacketBuffer, FramesIntoKeptRoomAndLeavesItAsItWasOnARefusal) {
    std::string room = "kept";
    PacketBuffer::appendPacket(CSEchoReq{1, "test"}, room);
    PacketBuffer::appendPacket(SCEchoResp{.i32 = 2}, room);
    const std::string framed = "kept" + PacketBuffer::createPacket(CSEchoReq{1, "test"}) + echo(2, 0);
    EXPECT_EQ(codec::toHex(room), codec::toHex(framed));
    // The text alone fills the largest body, so the 8 bytes of number and text length push it
    // over. What the room already holds must survive the throw.
    EXPECT_THROW(PacketBuffer::appendPacket(SCEchoResp{.strName = std::string(PacketBuffer::kMaxBodySize, 'x')}, room),
                 EncodeError);
    EXPECT_EQ(codec::toHex(room), codec::toHex(framed));

    // A batch written where a longer one stood is whole.
    std::string batch;
    const std::array large = {echo(1, 3000), echo(2, 3000)};
    const std::array small = {echo(3)};
    std::vector<std::string> sent;
    for (const auto frames : {std::span<const std::string>(large), std::span<const std::string>(small)})
        PacketBuffer::forEachBatch(frames, batch, [&](std::string_view whole) { sent.emplace_back(whole); });
    EXPECT_THAT(sent, ElementsAre(batchesOf(large).at(0), batchesOf(small).at(0)));
}

TEST(PacketBuffer, AStreamCanBeCutAnywhere) {
    const std::string stream = echo(1) + PacketBuffer::createCompressedPacket(SCEchoResp{2, "zipped"}) + echo(3);
    // Both cuts run from 0 to the end, so a piece may be empty, and a header, a checksum or a body
    // may be split.
    for (size_t first = 0; first <= stream.size(); ++first) {
        for (size_t second = first; second <= stream.size(); ++second) {
            PacketBuffer buffer;
            std::vector<Message> messages;
            for (const auto& piece :
                 {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)})
                std::ranges::copy(buffer.parsePackets(piece), std::back_inserter(messages));
            ASSERT_THAT(numbersOf(messages), ElementsAre(1, 2, 3)) << first << ", " << second;
        }
    }
}

TEST(PacketBuffer, InitDropsTheBytesOfAnOldConnection) {
    PacketBuffer buffer;
    // Seven bytes are the header and two bytes of the body. Without init, the unfinished frame
    // would swallow the start of echo(2).
    EXPECT_THAT(buffer.parsePackets(echo(1).substr(0, 7)), IsEmpty());
    buffer.init();
    EXPECT_THAT(numbersOf(buffer.parsePackets(echo(2))), ElementsAre(2));
}

TEST(PacketBuffer, ABadFrameCostsOnlyItself) {
    const std::string stream = codec::deflate(encode(SCEchoResp{.i32 = 9}));
    const std::map<std::string, std::string> badFrames = {
        {"unknown id", frame(65000, 0, "abc")},
        {"wrong checksum", frame(2, 1, checked(stream, 1))},
        {"no room for a checksum", frame(2, 1, "abc")},
        {"unfinished stream", frame(2, 1, checked(stream.substr(0, stream.size() - 1)))},
        {"too long", frame(2, 1, checked(codec::deflate(std::string(ProtocolConst::PROTOMSG_MAX_LEN + 1, '\0'))))},
    };
    // The good frames on both sides show that the parser steps over a bad one by its length and
    // stays in step.
    for (const auto& [fault, bad] : badFrames)
        EXPECT_THAT(numbersOf(PacketBuffer().parsePackets(echo(1) + bad + echo(2))), ElementsAre(1, 2)) << fault;
    for (size_t at = 0; at < stream.size(); ++at) {
        std::string damaged = checked(stream);
        // The first four bytes are the checksum, so the flipped bit falls in the deflated stream.
        damaged[4 + at] ^= 0x10;
        EXPECT_THAT(numbersOf(PacketBuffer().parsePackets(frame(2, 1, damaged))), IsEmpty()) << at;
    }
    // A flag of 0x80 marks a compressed body just as 1 does.
    EXPECT_THAT(numbersOf(PacketBuffer().parsePackets(frame(2, 0x80, checked(stream)))), ElementsAre(9));
}

TEST(PacketBuffer, ABodyIsDecodedFromItsOwnBytesOnly) {
    // An empty body leaves the defaults, hence the 0, and surplus bytes are skipped with their
    // frame, so neither disturbs the 7 that follows.
    const std::string tooLong = frame(2, 0, encode(SCEchoResp{.i32 = 5}) + "more");
    EXPECT_THAT(numbersOf(PacketBuffer().parsePackets(frame(2, 0, "") + tooLong + echo(7))), ElementsAre(0, 5, 7));
}

TEST(PacketBuffer, NeverWritesAWrappedLength) {
    // The 8 bytes are the number and the text's length, four each.
    constexpr size_t kLongestText = PacketBuffer::kMaxBodySize - 8;
    EXPECT_THROW(echo(1, kLongestText + 1), EncodeError);

    // A frame with 30000 letters takes 30013 bytes. Two fit in one pack, but a third would pass
    // 65535, the most that two bytes can hold. Frame 4 already has the largest body, so no pack
    // can wrap it and it travels bare. Frame 5 must not overtake it to join frame 3.
    const std::array frames = {echo(1, 30000), echo(2, 30000), echo(3, 30000), echo(4, kLongestText), echo(5)};
    std::vector<std::vector<int>> packs;
    for (const std::string& batch : batchesOf(frames)) {
        std::string inner = batch;
        if (const auto messages = PacketBuffer().parsePackets(batch); messages.at(0).find<MessagePack>()) {
            inner.clear();
            for (const MessageData& entry : messages[0].get<MessagePack>().message_data)
                inner += entry.buffer;
        }
        packs.push_back(numbersOf(PacketBuffer().parsePackets(inner)));
    }
    EXPECT_THAT(packs, ElementsAre(ElementsAre(1, 2), ElementsAre(3), ElementsAre(4), ElementsAre(5)));
}

TEST(Protocol, GivesEveryFrameAFreshObjectAndNamesAnIdThatItDoesNotKnow) {
    EXPECT_TRUE(Protocol::getReceive(MessagePack::proto_cmd_id).get<MessagePack>() == MessagePack{});
    EXPECT_TRUE(Protocol::getReceive(SC_HEARTBEAT::proto_cmd_id).get<SC_HEARTBEAT>() == SC_HEARTBEAT{});
    const auto twice = PacketBuffer().parsePackets(echo(1) + echo(1));
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_NE(twice[0].object(), twice[1].object());

    EXPECT_THAT([] { Protocol::getReceive(ProtocolCommandID{65000}); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("method:65000")));
}

} // namespace
} // namespace brim::proto
