#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>

/// A connection that sends what the test says, when it says.
class RawConnection {
public:
    /// From `from`, an address of this machine such as "127.0.0.2", to the server on 127.0.0.1.
    explicit RawConnection(int port, const char* from = "127.0.0.1") : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(std::uint16_t(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // No test waits for ever on a server that never answers.
        const timeval patience{.tv_sec = 60, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { close(socket); }

    /// False once the server has closed the connection.
    bool send(const std::string& bytes) const {
        return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }

    /// All that the server sends until it closes the connection.
    std::string answer() const {
        std::string answer;
        char buffer[4096];
        for (ssize_t count; (count = recv(socket, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, count);
        return answer;
    }

    /// What one read gives.
    std::string next() const {
        char buffer[4096];
        const ssize_t count = recv(socket, buffer, sizeof buffer, 0);
        return count > 0 ? std::string(buffer, count) : "";
    }

    /// Whether the server has neither closed the connection nor sent anything on it.
    bool waiting() const {
        char byte = 0;
        return recv(socket, &byte, 1, MSG_DONTWAIT) < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    /// Whether the server resets the connection within `patience`, reading nothing meanwhile.
    bool reset(std::chrono::milliseconds patience) const {
        pollfd watched{.fd = socket, .events = 0, .revents = 0};
        return ::poll(&watched, 1, int(patience.count())) == 1 && (watched.revents & (POLLERR | POLLHUP)) != 0;
    }

    /// All that can still be read, however the connection ends.
    std::size_t drain() const {
        std::size_t total = 0;
        char buffer[65536];
        for (ssize_t count; (count = recv(socket, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) total += count;
        return total;
    }

private:
    int socket;
};
