/*
 * Makes random secrets and checks a presented one against the digest that was kept. `matches`
 * hashes what it is given through `digest`, so the comparison needs no plain copy of the secret.
 * `issue` and `digest` both write their bytes out through `hexOf`.
 */
#include "localserver/core/credential.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace Backend::Credential {
namespace {

constexpr std::size_t SecretBytes = 16;

template <std::size_t Size>
std::string hexOf(const std::array<unsigned char, Size>& bytes, std::size_t count = Size) {
    constexpr std::string_view Digits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * count);
    for (std::size_t index = 0; index < count; ++index) {
        text += Digits[bytes[index] >> 4];
        text += Digits[bytes[index] & 0xF];
    }
    return text;
}

}  // namespace

std::string issue() {
    std::array<unsigned char, SecretBytes> bytes{};
    // Any result but 1 must stop here: `bytes` would otherwise still hold its initial zeros, and
    // the secret could be foretold.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("no random bytes for a secret");
    }
    return hexOf(bytes);
}

std::string digest(std::string_view secret) {
    // Room for OpenSSL's longest digest; SHA-256 sets `length` to 32, so `hexOf` writes 64 digits
    // and leaves out the unused tail.
    std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), bytes.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("cannot take the digest of a secret");
    }
    return hexOf(bytes, length);
}

bool matches(std::string_view secret, std::string_view kept) {
    const std::string given = digest(secret);
    // Both digests have the same length whatever was sent; only a damaged database differs.
    return given.size() == kept.size() && CRYPTO_memcmp(given.data(), kept.data(), given.size()) == 0;
}

}  // namespace Backend::Credential
