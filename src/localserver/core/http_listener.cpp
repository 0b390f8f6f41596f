#include "localserver/core/http_listener.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <stdexcept>

namespace Backend {
namespace {

constexpr std::size_t MaxBodyBytes = 256 * 1024;
constexpr std::size_t WorkerCount = 16;

void send(const HttpReply& reply, httplib::Response& response) {
    response.status = static_cast<int>(reply.status);
    // With the charset named, the library leaves JSON uncompressed; compressing takes longer than sending.
    response.set_content(
        reply.body, reply.status == HttpStatus::Ok ? "application/json; charset=utf-8" : "text/plain; charset=utf-8");
}

/// The library's own form reader stops at 8 KB, which a long list of hidden posters exceeds.
Fields readForm(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal(HttpStatus::NotAForm, "the form must be URL-encoded");
    std::string body;
    std::size_t received = 0;
    // An oversized body is read to its end, or the sender would see a broken connection instead of the reason.
    const bool complete = read([&](const char* data, std::size_t size) {
        received += size;
        if (received <= MaxBodyBytes) body.append(data, size);
        return true;
    });
    if (received > MaxBodyBytes) throw Refusal(HttpStatus::TooLarge, "the request is too large");
    if (!complete) throw Refusal(HttpStatus::BadRequest, "the request was cut short");
    Fields fields;
    httplib::detail::parse_query_text(body, fields);
    return fields;
}

}  // namespace

class HttpListener::Server : public httplib::Server {
public:
    explicit Server(const Answer& answer) {
        new_task_queue = [] { return new httplib::ThreadPool(WorkerCount); };
        set_tcp_nodelay(true);
        // The library's default, SO_REUSEPORT, would let two servers share one port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        Get(".*", [answer](const httplib::Request& request, httplib::Response& response) {
            send(answer({Method::Get, request.path, request.params}), response);
        });
        Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) {
            try {
                send(answer({Method::Post, request.path, readForm(request, read)}), response);
            } catch (const Refusal& refusal) {
                send({refusal.status, refusal.what()}, response);
            }
        });
    }

    /// Gives the port, or a negative number.
    int bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        // The library queues five connections; a sixth in one burst would be held up for a second.
        if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    /// Accepts no more connections and ends the wait of those that have sent nothing; what has arrived is still read.
    /// Unlike the library's `stop`, it also works before the listening loop has begun.
    void finish() {
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        shutdown(listening, SHUT_RDWR);
        close(listening);
        const std::scoped_lock lock(mutex);
        stopping = true;
        for (const socket_t socket : connections) shutdown(socket, SHUT_RD);
    }

private:
    /// Replaces the library's loop, in which an idle connection delays the shutdown by seconds.
    bool process_and_close_socket(socket_t socket) override {
        track(socket);
        const auto serveOne = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool served = httplib::detail::process_client_socket(socket, read_timeout_sec_, read_timeout_usec_,
                                                                   write_timeout_sec_, write_timeout_usec_, serveOne);
        const std::scoped_lock lock(mutex);
        connections.erase(socket);
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    void track(socket_t socket) {
        const std::scoped_lock lock(mutex);
        connections.insert(socket);
        if (stopping) shutdown(socket, SHUT_RD);
    }

    std::mutex mutex;
    std::set<socket_t> connections;
    bool stopping = false;
};

HttpListener::HttpListener(const std::string& host, int port, const Answer& answer)
    : server(std::make_unique<Server>(answer)), boundPort(server->bind(host, port)) {
    if (boundPort < 0) throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port));
    acceptor = std::thread([this] { server->listen_after_bind(); });
}

HttpListener::~HttpListener() {
    server->finish();
    acceptor.join();
}

}  // namespace Backend
