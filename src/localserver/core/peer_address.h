#pragma once

#include <sys/socket.h>

#include <string>

namespace Backend {

/// Of an IPv6 address, the leading bits that name one network: a home or an office is given a /64.
inline constexpr int DefaultIpv6PeerBits = 64;

/// Whom a connection from `address` counts as, for its shares and budgets: an IPv4 address (also one that IPv6 maps)
/// by itself, an IPv6 one by its first `ipv6Bits` bits, so that all the addresses of one network are one peer.
/// Opaque otherwise, and empty for any other family.
std::string peerOf(const sockaddr_storage& address, int ipv6Bits = DefaultIpv6PeerBits);

}  // namespace Backend
