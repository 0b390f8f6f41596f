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
/// being ready; a connection that does not is cut. Whole requests wait for a worker in one line for each peer (the
/// address that they come from), and the lines take turns, so that no client, however many requests it sends, keeps
/// the workers from another.
class HttpListener {
public:
    using Answer = std::function<HttpReply(const HttpRequest&)>;

    /// What the connections may take. The defaults are the server's; a test may make them small.
    struct Limits {
        std::chrono::milliseconds deadline = std::chrono::seconds(10);
        /// Connections whose requests are still arriving. One more cuts the one that has been arriving longest among
        /// those of the peer that has most, so that a crowd of slow senders can neither take all memory nor keep
        /// another peer's quick request out.
        std::size_t mostArriving = 1000;
        /// What one peer's requests that are still arriving may hold. Beyond it, one that is read is read no further
        /// until they hold less, and has its deadline still, so that a client holds no more memory however many
        /// connections it opens. A player's request arrives in one read, and no sender is made to send again what
        /// it has sent.
        std::size_t mostArrivingBytesOfPeer = 16 * 1024 * 1024;
        /// All open connections, and fewer when the process may not open that many files and some to spare. One more
        /// cuts a connection whose answer is out, else one whose answer is not taken, else one whose request is
        /// arriving: a client that keeps its connections open after their answers holds no file that a player needs.
        std::size_t mostOpen = 10'000;
        /// Of one peer's requests, at the workers at once, and from arriving whole until their answers are out. One
        /// beyond those is refused at once (429). The game itself never has more than a few requests under way.
        std::size_t workingOfPeer = 2;
        std::size_t inHandOfPeer = 64;
    };

    /// Port 0 takes any free one. Throws std::runtime_error when the address cannot be bound.
    HttpListener(const std::string& host, int port, const Limits& limits, const Answer& answer);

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
