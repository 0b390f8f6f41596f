#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

/// A way to `server` that passes on each request and its answer, one request a connection, but for a request whose
/// path holds `lost`: the server carries that one out, but its answer never comes back, as when a server dies after it
/// has committed, or a phone's network drops just after sending. Then, as `afterwards` says, nothing listens here any
/// more, so that a client that sends the request again on a connection of its own is refused, or the way goes on.
class AnswerLosingWay {
public:
    enum class Afterwards { Gone, GoesOn };

    AnswerLosingWay(const std::string& server, std::string lost, Afterwards afterwards = Afterwards::Gone)
        : to_(server), lost_(std::move(lost)), afterwards_(afterwards) {
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        listener_ = listener;
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener, 16) != 0 ||
            getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("No port for the way");
        }
        port_ = ntohs(address.sin_port);
        serving_ = std::thread([this] { serve(); });
    }

    AnswerLosingWay(const AnswerLosingWay&) = delete;
    AnswerLosingWay& operator=(const AnswerLosingWay&) = delete;

    ~AnswerLosingWay() {
        stopListening();
        serving_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    /// How many requests whose path holds `lost` arrived here.
    int lostArrivals() const { return lostArrivals_; }

private:
    void serve() {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
            pass(connection);
            close(connection);
        }
    }

    /// Passes on one request, or has the server carry it out and stops listening before the connection ends.
    void pass(int connection) {
        std::string request;
        std::size_t headerEnd = std::string::npos;
        char buffer[16384];
        std::size_t wanted = 0;
        for (ssize_t got; (got = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
            request.append(buffer, static_cast<std::size_t>(got));
            if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t length = request.find("Content-Length: ");
                wanted = headerEnd + 4 + (length < headerEnd ? std::stoul(request.substr(length + 16)) : 0);
            }
            if (headerEnd != std::string::npos && request.size() >= wanted) break;
        }
        if (headerEnd == std::string::npos) return;
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        const std::string body = request.substr(headerEnd + 4);
        const httplib::Result answer =
            request.starts_with("POST") ? to_.Post(path, body, "application/x-www-form-urlencoded") : to_.Get(path);
        if (path.find(lost_) != std::string::npos) {
            ++lostArrivals_;
            if (afterwards_ == Afterwards::Gone) stopListening();
            return;
        }
        if (!answer) return;
        const std::string reply = "HTTP/1.1 " + std::to_string(answer->status) +
                                  " Answer\r\nContent-Type: " + answer->get_header_value("Content-Type") +
                                  "\r\nContent-Length: " + std::to_string(answer->body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + answer->body;
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    }

    void stopListening() {
        if (const int listener = listener_.exchange(-1); listener >= 0) {
            shutdown(listener, SHUT_RDWR);
            close(listener);
        }
    }

    httplib::Client to_;
    std::string lost_;
    Afterwards afterwards_;
    std::atomic<int> listener_ = -1;
    int port_ = 0;
    std::atomic<int> lostArrivals_ = 0;
    std::thread serving_;
};
