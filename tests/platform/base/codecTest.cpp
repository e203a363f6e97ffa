/*
 * Checks hashes, encryption, text encodings and compression against known values, then by round
 * trips, then with input that must be refused. Refusal is an empty result, not an exception.
 */
#include "platform/base/codec.h"

#include <gtest/gtest.h>

namespace brim::codec {
namespace {

TEST(Codec, HashesMatchTheirPublishedValues) {
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
    // Two zero words under the zero key.
    EXPECT_EQ(toHex(xxteaEncrypt("", "")), "ab043705808c5d57");
}

TEST(Codec, EveryLengthComesBack) {
    std::string bytes;
    // Each pass adds one byte after its checks, so lengths 0 to 69 are tried, with every remainder
    // that blocks of 3 or 4 bytes can leave. The first byte is zero, so a decoder that strips
    // zeros from the end would fail at length 1.
    for (int length = 0; length < 70; bytes += static_cast<char>(length++ * 37)) {
        EXPECT_EQ(xxteaDecrypt(xxteaEncrypt(bytes, "key"), "key"), bytes);
        EXPECT_EQ(fromHex(toHex(bytes)), bytes);
        EXPECT_EQ(fromBase64(toBase64(bytes)), bytes);
        EXPECT_EQ(inflate(deflate(bytes), bytes.size()), bytes);
    }
    EXPECT_EQ(percentEncode("a b&c=/~"), "a%20b%26c%3D%2F~");
    EXPECT_EQ(percentEncode("Az09-._\xC3\xA9%"), "Az09-._%C3%A9%25");
}

TEST(Codec, MalformedInputGivesNothing) {
    EXPECT_FALSE(xxteaDecrypt(xxteaEncrypt("secret", "key"), "other"));
    EXPECT_FALSE(xxteaDecrypt("four", "key"));
    for (const char* text : {"a", "0g", "-1"})
        EXPECT_FALSE(fromHex(text)) << text;
    for (const char* text : {"abc", "a=bc", "ab!c", "===="})
        EXPECT_FALSE(fromBase64(text)) << text;

    // One byte too little room is refused rather than cut short, and so is a stream that lacks its
    // last byte although the room suffices.
    const std::string stream = deflate(std::string(100'000, 'x'));
    EXPECT_FALSE(inflate(stream, 99'999));
    EXPECT_FALSE(inflate(stream.substr(0, stream.size() - 1), 100'000));
}

} // namespace
} // namespace brim::codec
