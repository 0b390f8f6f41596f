#include "runtime/store/digest.h"

#include <array>
#include <bit>
#include <cstdio>

namespace Digest {

namespace {

const std::array<std::uint32_t, 256>& table() {
    static const auto entries = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t index = 0; index < made.size(); ++index) {
            std::uint32_t entry = index;
            for (int bit = 0; bit < 8; ++bit) entry = (entry & 1) != 0 ? 0xEDB88320u ^ (entry >> 1) : entry >> 1;
            made[index] = entry;
        }
        return made;
    }();
    return entries;
}

/// The register after one more byte of zeros.
std::uint32_t afterZero(std::uint32_t crc) {
    return table()[crc & 0xFFu] ^ (crc >> 8);
}

}  // namespace

std::uint32_t crc32(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : text) crc = table()[(crc ^ static_cast<unsigned char>(c)) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

int bitsApart(std::string_view one, std::string_view other) {
    int bits = 0;
    for (std::size_t at = 0; at < one.size(); ++at)
        bits += std::popcount(static_cast<unsigned char>(one[at] ^ other[at]));
    return bits;
}

std::optional<std::size_t> oneBitTo(std::string_view text, std::uint32_t wanted) {
    // The CRC is linear: changing a bit changes it by the register that a text of zeros with only that bit set leaves,
    // which depends only on how many bytes follow the bit. So every bit's change is found in one pass from the end.
    const std::uint32_t change = crc32(text) ^ wanted;
    if (change == 0) return std::nullopt;
    std::array<std::uint32_t, 8> byBit{};
    for (std::size_t bit = 0; bit < byBit.size(); ++bit) byBit[bit] = table()[1u << bit];
    std::optional<std::size_t> found;
    for (std::size_t byte = text.size(); byte-- > 0;) {
        for (std::size_t bit = 0; bit < byBit.size(); ++bit) {
            if (byBit[bit] != change) continue;
            if (found) return std::nullopt;
            found = byte * 8 + bit;
        }
        for (std::uint32_t& crc : byBit) crc = afterZero(crc);
    }
    return found;
}

std::string of(std::string_view text) {
    std::array<char, 9> hex{};
    std::snprintf(hex.data(), hex.size(), "%08x", static_cast<unsigned>(crc32(text)));
    return hex.data();
}

}  // namespace Digest
