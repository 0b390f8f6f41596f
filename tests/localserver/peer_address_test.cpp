/*
 * Checks when two addresses count as the same peer: peerOf's results are compared for pairs of
 * addresses, with the number of leading IPv6 bits that make up a network.
 */
#include "localserver/core/peer_address.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>
#include <vector>

namespace Backend {
namespace {

sockaddr_storage addressOf(const std::string& text) {
    sockaddr_storage address{};
    // A colon tells the families apart, so an IPv4 address in its mapped IPv6 form is stored as
    // IPv6 and leaves the unmapping to peerOf.
    if (text.find(':') == std::string::npos) {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
        ipv4.sin_family = AF_INET;
        EXPECT_EQ(inet_pton(AF_INET, text.c_str(), &ipv4.sin_addr), 1) << text;
    } else {
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
        ipv6.sin6_family = AF_INET6;
        EXPECT_EQ(inet_pton(AF_INET6, text.c_str(), &ipv6.sin6_addr), 1) << text;
    }
    return address;
}

TEST(PeerAddress, AnIpv4AddressIsAPeerAndAnIpv6NetworkIsOne) {
    struct Case {
        std::string one;
        std::string other;
        int ipv6Bits;
        bool samePeer;
    };
    const std::vector<Case> cases{
        {"192.0.2.1", "192.0.2.1", 64, true},
        {"192.0.2.1", "192.0.2.2", 64, false},
        {"192.0.2.1", "::ffff:192.0.2.1", 64, true},
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:ffff:ffff:ffff", 64, true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", 64, false},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", 48, true},
        {"2001:db8:1:2::1", "2001:db8:1:2::2", 128, false},
        {"2001:db8:1:2::1", "2001:db8:1:2::1", 128, true},
        {"2001:db8:1:2::1", "2001:db8:1:2:8000::1", 65, false},
        {"2001:db8:1:2::1", "2001:db8:1:2:7fff::1", 65, true},
        // An IPv6 network whose leading bytes spell an IPv4 address is no IPv4 peer.
        {"c000:0201::", "192.0.2.1", 32, false},
    };
    // At 65 bits the first bit of the fifth group decides: 8000 has it set and differs from 0,
    // while 7fff has it clear and matches. In the last case, c000:0201 are the bytes 192, 0, 2, 1.
    for (const Case& test : cases) {
        EXPECT_EQ(peerOf(addressOf(test.one), test.ipv6Bits) == peerOf(addressOf(test.other), test.ipv6Bits),
                  test.samePeer)
            << test.one << " and " << test.other << " at /" << test.ipv6Bits;
    }
}

}  // namespace
}  // namespace Backend
