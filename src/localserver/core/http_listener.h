#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "localserver/core/http_message.h"

namespace Backend {

/// Accepts gets and form posts, one to a connection, and hands them to a function on several threads.
///
/// One thread gathers the bytes of every connection and writes every answer, so a sender or a reader however slow
/// holds no worker: a request goes to a worker only once it has arrived whole. A request must arrive whole within
/// `deadline` of its connection, whatever the pace of its bytes, and its answer must be taken within `deadline` of
/// being ready; a connection that does not is cut.
class HttpListener {
public:
    using Answer = std::function<HttpReply(const HttpRequest&)>;

    /// Port 0 takes any free one. Throws std::runtime_error when the address cannot be bound.
    HttpListener(const std::string& host, int port, std::chrono::milliseconds deadline, const Answer& answer);

    /// Accepts no more connections and drops those whose request has not arrived whole; what has arrived is answered.
    ~HttpListener();

    int port() const { return boundPort; }

private:
    class Server;
    class Connections;

    std::unique_ptr<Server> server;
    int boundPort = 0;
    std::unique_ptr<Connections> connections;
};

}  // namespace Backend
