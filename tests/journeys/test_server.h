#pragma once

#include <httplib.h>

#include <string>
#include <thread>

/// A server of the test's own on a port of this machine, which answers as its routes say from when `listen` is called
/// until `stop`, or until it goes.
class TestServer {
public:
    TestServer() = default;
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;
    ~TestServer() { stop(); }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port); }

protected:
    /// Called once the routes are set.
    void listen() {
        port = http.bind_to_any_port("127.0.0.1");
        // The socket listens once bound, so a request that comes before the thread runs waits for it.
        listening = std::thread([this] { http.listen_after_bind(); });
    }

    /// Lets no route run any longer; one that uses what a derived server holds must stop before that goes.
    void stop() {
        http.stop();
        if (listening.joinable()) listening.join();
    }

    httplib::Server http;

private:
    int port = 0;
    std::thread listening;
};
