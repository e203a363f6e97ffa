/*
 * Turns byte strings into hashes, checksums, ciphertext, text encodings and compressed streams,
 * and back where that is possible. OpenSSL does the hashes and Base64, zlib the CRC-32 and
 * compression, while XXTEA is written out here. It works on 32-bit words: `toWords` packs the
 * bytes, `xxteaMix` supplies the change for one word, and `fromWords` unpacks the result. `digest`
 * and `deflate` call `fail` when their library refuses, whereas the decoders return `nullopt`.
 * Nothing is kept between calls.
 */
#include "platform/base/codec.h"

#include <array>
#include <charconv>
#include <vector>

#include <fmt/core.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include "platform/base/Errors.h"

namespace brim::codec {
namespace {

const uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const uint8_t*>(text.data());
}

uint8_t* bytesOf(std::string& buffer) {
    return reinterpret_cast<uint8_t*>(buffer.data());
}

std::string digest(std::string_view bytes, const EVP_MD* algorithm) {
    std::string hash(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), bytesOf(hash), &size, algorithm, nullptr))
        fail("the hash function is not available");
    hash.resize(size);
    return toHex(hash);
}

using Words = std::vector<uint32_t>;

constexpr uint32_t kXxteaDelta = 0x9E3779B9;
constexpr size_t kXxteaKeyWords = 4;
constexpr size_t kXxteaLeastWords = 2;

/// Little-endian, cut or padded with zeros to `count` words.
Words toWords(std::string_view bytes, size_t count) {
    Words words(count);
    // The first byte lands in the lowest bits: "abcde" with two words gives 0x64636261 and
    // 0x00000065.
    for (size_t i = 0; i < std::min(bytes.size(), count * 4); ++i)
        words[i / 4] |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i % 4 * 8);
    return words;
}

std::string fromWords(const Words& words, size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

// Words for the text, rounded up, plus one for its length: 5 bytes need 2 + 1 = 3. An empty text
// would need only 1, but the cipher mixes neighbours and takes at least 2.
size_t xxteaWordCount(size_t plainSize) {
    return std::max((plainSize + 3) / 4 + 1, kXxteaLeastWords);
}

// Short blocks get more rounds: 2 words give 6 + 26 = 32, while above 52 words it stays at 6.
uint32_t xxteaRounds(const Words& block) {
    return static_cast<uint32_t>(6 + 52 / block.size());
}

/// What a round adds to the word at `index`, from its two neighbours.
uint32_t xxteaMix(const Words& block, size_t index, uint32_t round, const Words& key) {
    const uint32_t sum = round * kXxteaDelta;
    const uint32_t next = block[(index + 1) % block.size()];
    // Adding the size first keeps index 0 from going below zero; it wraps to the last word.
    const uint32_t previous = block[(index + block.size() - 1) % block.size()];
    return ((previous >> 5 ^ next << 2) + (next >> 3 ^ previous << 4)) ^
           ((sum ^ next) + (key[(index ^ sum >> 2) & 3] ^ previous));
}

bool isAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string md5(std::string_view bytes) {
    return digest(bytes, EVP_md5());
}

std::string sha256(std::string_view bytes) {
    return digest(bytes, EVP_sha256());
}

uint32_t crc32(std::string_view bytes) {
    return static_cast<uint32_t>(crc32_z(0, bytesOf(bytes), bytes.size()));
}

std::string xxteaEncrypt(std::string_view plain, std::string_view key) {
    const Words keyWords = toWords(key, kXxteaKeyWords);
    Words block = toWords(plain, xxteaWordCount(plain.size()));
    block.back() = static_cast<uint32_t>(plain.size());
    // Words change in place, so each one depends on what the words before it have become in this
    // round. `xxteaDecrypt` must therefore undo them in exactly the reverse order, rounds and
    // words alike.
    for (uint32_t round = 1; round <= xxteaRounds(block); ++round)
        for (size_t i = 0; i < block.size(); ++i)
            block[i] += xxteaMix(block, i, round, keyWords);
    return fromWords(block, block.size() * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key) {
    if (cipher.size() % 4 != 0 || cipher.size() / 4 < kXxteaLeastWords)
        return std::nullopt;
    const Words keyWords = toWords(key, kXxteaKeyWords);
    Words block = toWords(cipher, cipher.size() / 4);
    for (uint32_t round = xxteaRounds(block); round > 0; --round)
        for (size_t i = block.size(); i-- > 0;)
            block[i] -= xxteaMix(block, i, round, keyWords);
    // With a wrong key or damaged data the last word is most likely no fitting length. For 3 words
    // it must be 5 to 8. The check also keeps `fromWords` from reading past the block.
    if (xxteaWordCount(block.back()) != block.size())
        return std::nullopt;
    return fromWords(block, block.back());
}

std::string toHex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{:02x}", static_cast<uint8_t>(byte));
    return text;
}

std::optional<std::string> fromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (const char* pair = text.data(); pair != text.data() + text.size(); pair += 2) {
        uint8_t byte = 0;
        // Both characters must be consumed: for "1g" the parse stops after the 1, and the text is
        // refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string toBase64(std::string_view bytes) {
    // One byte more than the text needs, as `EVP_EncodeBlock` ends it with a zero; the `resize`
    // cuts that off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bytesOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // An equals sign may stand only in the padding. Whitespace is refused here because
    // `EVP_DecodeBlock` would skip it at the ends instead of failing.
    if (text.size() % 4 != 0 || text.find_first_of("= \t\r\n") < text.size() - padding)
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(bytesOf(bytes), bytesOf(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    // The decoder writes zero bytes for the padding: "QQ==" yields 3 bytes, of which 1 is kept.
    bytes.erase(bytes.size() - padding);
    return bytes;
}

std::string percentEncode(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        if (isAlphanumeric(byte) || std::string_view("-._~").find(byte) != std::string_view::npos)
            text += byte;
        else
            text += fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    }
    return text;
}

std::string deflate(std::string_view bytes, Framing framing) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    if (compress(bytesOf(stream), &size, bytesOf(bytes), bytes.size()) != Z_OK)
        fail("zlib could not compress");
    stream.resize(size);
    constexpr size_t kHeader = 2, kChecksum = 4;
    return framing == Framing::Bare ? stream.substr(kHeader, stream.size() - kHeader - kChecksum) : stream;
}

std::optional<std::string> inflate(std::string_view stream, size_t limit, Framing framing) {
    z_stream state{.next_in = bytesOf(stream), .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit2(&state, framing == Framing::Bare ? -MAX_WBITS : MAX_WBITS) != Z_OK)
        return std::nullopt;
    std::string bytes;
    std::array<char, 16 * 1024> chunk;
    int status = Z_OK;
    // The limit is checked between chunks, so the output overshoots it by at most 16 KiB before
    // the stream is refused. A stream that was cut short ends the loop too, as zlib then reports
    // Z_BUF_ERROR.
    while (status == Z_OK && bytes.size() <= limit) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunk.size();
        status = ::inflate(&state, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - state.avail_out);
    }
    inflateEnd(&state);
    if (status != Z_STREAM_END || bytes.size() > limit)
        return std::nullopt;
    return bytes;
}

} // namespace brim::codec
