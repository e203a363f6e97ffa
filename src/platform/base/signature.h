#pragma once

#include <string>
#include <string_view>

/// Ed25519. Keys and signatures are hexadecimal.
namespace brim::signature {

inline constexpr size_t kLength = 128;

/// From the system's entropy.
std::string makePrivateKey();
/// Both throw if the key is malformed.
std::string publicKeyOf(std::string_view privateKey);
std::string sign(std::string_view bytes, std::string_view privateKey);

/// False also for a malformed or empty key.
bool verify(std::string_view bytes, std::string_view signature, std::string_view publicKey);

} // namespace brim::signature
