#include "localserver/core/http_listener.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <string_view>

namespace Backend {
namespace {

constexpr std::string_view HeaderEnd = "\r\n\r\n";
constexpr std::string_view LineEnd = "\r\n";

/// Reads a request that has arrived whole, header and body. Of its header, only the request line and the body's type
/// count: whatever else it asks of the reply (a part of it, compression, keeping the connection) is not done.
HttpRequest parsed(const std::string& whole, const std::string& peer) {
    const std::string_view request(whole);
    const std::size_t headerEnd = request.find(HeaderEnd);
    const std::string_view header = request.substr(0, headerEnd);
    const std::string_view line = header.substr(0, header.find(LineEnd));
    const std::size_t firstSpace = line.find(' ');
    const std::size_t secondSpace = line.find(' ', firstSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
        line.find(' ', secondSpace + 1) != std::string_view::npos ||
        !line.substr(secondSpace + 1).starts_with("HTTP/1.")) {
        throw Refusal(HttpStatus::BadRequest, "the request line is not one of HTTP/1.1");
    }
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    if (method != "GET" && method != "POST")
        throw Refusal(HttpStatus::MethodNotAllowed, "only GET and POST are answered");
    if (!target.starts_with('/')) throw Refusal(HttpStatus::BadRequest, "the request must name a path");

    const std::size_t question = std::min(target.find('?'), target.size());
    HttpRequest parsed{.method = method == "GET" ? Method::Get : Method::Post,
                       .path = httplib::detail::decode_url(std::string(target.substr(0, question)), false),
                       .fields = {},
                       .peer = peer};
    if (parsed.method == Method::Get) {
        if (question < target.size())
            httplib::detail::parse_query_text(std::string(target.substr(question + 1)), parsed.fields);
    } else {
        for (const auto& [name, value] : headerFields(header)) {
            if (sameLetters(name, "content-type") && sameLetters(value.substr(0, 19), "multipart/form-data"))
                throw Refusal(HttpStatus::NotAForm, "the form must be URL-encoded");
        }
        httplib::detail::parse_query_text(std::string(request.substr(headerEnd + HeaderEnd.size())), parsed.fields);
    }
    return parsed;
}

/// Binds the address with the library's own resolution of host names.
class Binding : public httplib::Server {
public:
    Binding() {
        // The library's default, SO_REUSEPORT, would let two servers share one port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
    }

    /// Gives the port, or a negative number.
    int bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        // The library queues five connections; a sixth in one burst would be held up for a second.
        if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

    /// The listening socket, which is the caller's from now on.
    socket_t takeListening() { return svr_sock_.exchange(INVALID_SOCKET); }
};

}  // namespace

std::string answerOf(const std::string& request, const std::string& peer, const HttpListener::Answer& answer) {
    try {
        return wireText(answer(parsed(request, peer)));
    } catch (const Refusal& refusal) {
        return wireText({refusal.status, refusal.what()});
    } catch (const std::exception& fault) {
        return wireText({HttpStatus::ServerError, std::string("server fault: ") + fault.what()});
    }
}

HttpListener::HttpListener(const std::string& host, int port, const Limits& limits, const Answer& answer) {
    Binding binding;
    boundPort = binding.bind(host, port);
    if (boundPort < 0) throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(port));
    connections = std::make_unique<Connections>(
        binding.takeListening(), limits,
        [answer](std::string request, const std::string& peer) { return answerOf(request, peer, answer); });
}

HttpListener::~HttpListener() = default;

}  // namespace Backend
