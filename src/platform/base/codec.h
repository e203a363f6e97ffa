#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Hashes, ciphers and encodings over byte strings. A decoder answers nothing for malformed input.
namespace brim::codec {

/// Both in lower-case hexadecimal.
std::string md5(std::string_view bytes);
std::string sha256(std::string_view bytes);
/// The variant that zlib and PNG use.
uint32_t crc32(std::string_view bytes);

/// The key is cut or padded with zeros to 16 bytes. The plain text's length is enciphered with it, in a last word.
std::string xxteaEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key);

std::string toHex(std::string_view bytes);
std::optional<std::string> fromHex(std::string_view text);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

/// Leaves only letters, digits and "-._~" as they are, so the result is safe anywhere in a URL.
std::string percentEncode(std::string_view bytes);

/// With zlib's header and checksum, or without them as in a zip archive.
enum class Framing { Zlib, Bare };

std::string deflate(std::string_view bytes, Framing framing = Framing::Zlib);
/// Refuses a stream that holds more than `limit` bytes.
std::optional<std::string> inflate(std::string_view stream, size_t limit, Framing framing = Framing::Zlib);

} // namespace brim::codec
