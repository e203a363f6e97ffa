/*
 * Makes Ed25519 keys, signs bytes and checks signatures through OpenSSL, keeping no state between
 * calls. Keys and signatures are turned from hexadecimal into raw bytes on the way in and back on
 * the way out. A malformed private key or a failed OpenSSL call ends in fail, but verification
 * answers false instead.
 */
#include "platform/base/signature.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/base/Errors.h"
#include "platform/base/codec.h"

namespace brim::signature {
namespace {

constexpr size_t kKeyBytes = 32;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* in(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The two OpenSSL constructors have the same signature, so `make` picks the kind of key. Text that
// fromHex refuses becomes an empty string, which gives a null key just as 31 or 33 bytes would.
Key readKey(decltype(&EVP_PKEY_new_raw_public_key) make, std::string_view hex) {
    const std::string bytes = codec::fromHex(hex).value_or("");
    return {bytes.size() == kKeyBytes ? make(EVP_PKEY_ED25519, nullptr, in(bytes), kKeyBytes) : nullptr, EVP_PKEY_free};
}

Key readPrivateKey(std::string_view hex) {
    Key key = readKey(EVP_PKEY_new_raw_private_key, hex);
    if (!key)
        fail("a private key is 64 hexadecimal digits");
    return key;
}

} // namespace

std::string makePrivateKey() {
    std::string key(kKeyBytes, '\0');
    if (RAND_priv_bytes(out(key), kKeyBytes) != 1)
        fail("the system gives no random bytes");
    return codec::toHex(key);
}

std::string publicKeyOf(std::string_view privateKey) {
    std::string key(kKeyBytes, '\0');
    size_t size = key.size();
    if (EVP_PKEY_get_raw_public_key(readPrivateKey(privateKey).get(), out(key), &size) != 1)
        fail("the public key can't be derived");
    return codec::toHex(key);
}

std::string sign(std::string_view bytes, std::string_view privateKey) {
    const Key key = readPrivateKey(privateKey);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // 128 hexadecimal digits are 64 bytes, the fixed size of an Ed25519 signature.
    std::string signature(kLength / 2, '\0');
    size_t size = signature.size();
    // No digest is named because Ed25519 does its own hashing, and it takes the message whole, not
    // in updates.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), out(signature), &size, in(bytes), bytes.size()) != 1)
        fail("signing has failed");
    return codec::toHex(signature);
}

bool verify(std::string_view bytes, std::string_view signature, std::string_view publicKey) {
    const Key key = readKey(EVP_PKEY_new_raw_public_key, publicKey);
    const auto raw = codec::fromHex(signature);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Key and raw are tested before they are used. Only 1 means a match, as OpenSSL reports errors
    // with other numbers, some of them negative.
    return key && raw && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), in(*raw), raw->size(), in(bytes), bytes.size()) == 1;
}

} // namespace brim::signature
