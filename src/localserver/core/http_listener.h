#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "localserver/core/http_message.h"

namespace Backend {

/// Accepts gets and form posts, one to a connection, and hands them to a function on several threads.
class HttpListener {
public:
    using Answer = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 takes any free one. Throws std::runtime_error when the address cannot be bound.
    HttpListener(const std::string& host, int port, const Answer& answer);
    ~HttpListener();

    int port() const { return boundPort; }

private:
    class Server;

    std::unique_ptr<Server> server;
    int boundPort = 0;
    std::thread acceptor;
};

}  // namespace Backend
