#pragma once

#include <functional>
#include <memory>
#include <string>

#include "localserver/core/connections.h"
#include "localserver/core/http_message.h"

namespace Backend {

/// Accepts gets and form posts, one to a connection, and hands them to a function on several threads. Every answer is
/// the function's whole reply, once, and the connection is closed after it: a request asks for nothing else (a part
/// of the reply, compression, another request on the same connection), and any method but GET and POST is refused.
///
/// One thread gathers the bytes of every connection and writes every answer, so a sender or a reader however slow
/// holds no worker: a request goes to a worker only once it has arrived whole. A request must arrive whole within
/// `deadline` of its connection, whatever the pace of its bytes, and its answer must be taken within `deadline` of
/// being ready; a connection that does not is cut. Whole requests wait for a worker in one line for each peer (the
/// IPv4 address or IPv6 network that they come from), and the lines take turns, so that no client, however many
/// requests it sends, keeps the workers from another.
class HttpListener {
public:
    using Answer = std::function<HttpReply(const HttpRequest&)>;
    using Limits = Connections::Limits;

    /// Port 0 takes any free one. Throws std::runtime_error, with the reason, when the address cannot be bound or the
    /// connections cannot be watched; nothing is left open or running then.
    HttpListener(const std::string& host, int port, const Limits& limits, const Answer& answer);

    /// Accepts no more connections and drops those whose request has not arrived whole; what has arrived is answered.
    ~HttpListener();

    int port() const { return boundPort; }

private:
    int boundPort = 0;
    std::unique_ptr<Connections> connections;
};

/// The answer to a whole request, as it goes on the wire: what `answer` replies, or why the request is refused.
std::string answerOf(const WholeRequest& request, const std::string& peer, const HttpListener::Answer& answer);

}  // namespace Backend
