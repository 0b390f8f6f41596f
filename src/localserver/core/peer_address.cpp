/*
 * Reduces a socket address to a byte string that serves as a key for its peer: four raw bytes for
 * IPv4, seventeen for an IPv6 network.
 */
#include "localserver/core/peer_address.h"

#include <netinet/in.h>

#include <algorithm>
#include <cstdint>

namespace Backend {

std::string peerOf(const sockaddr_storage& address, int ipv6Bits) {
    if (address.ss_family == AF_INET) {
        const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address).sin_addr;
        return {reinterpret_cast<const char*>(&ipv4), sizeof ipv4};
    }
    if (address.ss_family != AF_INET6) return {};
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&ipv6);
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) return {reinterpret_cast<const char*>(bytes) + 12, 4};
    // One byte longer than any IPv4 peer, so that no network is taken for an IPv4 address.
    const int bits = std::clamp(ipv6Bits, 0, 128);
    std::string peer(17, '\0');
    peer[0] = '6';
    for (int index = 0; index < 16; ++index) {
        const int kept = std::clamp(bits - 8 * index, 0, 8);
        // Keeps the top `kept` bits of the byte. With 60 bits, byte 7 keeps 4 and its mask is
        // 0xF0, while bytes 8 to 15 become zero.
        peer[std::size_t(index) + 1] = char(bytes[index] & std::uint8_t(0xFF00 >> kept));
    }
    return peer;
}

}  // namespace Backend
