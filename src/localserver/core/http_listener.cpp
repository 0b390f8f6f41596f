#include "localserver/core/http_listener.h"

#include <boost/beast/core/string.hpp>
#include <boost/url/params_view.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/parse_query.hpp>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "localserver/core/listening_socket.h"

namespace Backend {
namespace {

namespace http = boost::beast::http;
namespace urls = boost::urls;

/// Decodes the fields of a query or a form by the rules of application/x-www-form-urlencoded: a "+" is a blank, a
/// value keeps every byte after the first "=", and only "%" and two hexadecimal digits stand for a byte.
void addFields(std::string_view text, Fields& fields) {
    // The library's parser reads its text up to a terminating zero, which a query inside the request's target lacks.
    const std::string terminated(text);
    text = terminated;
    if (!urls::parse_query(text)) throw Refusal(HttpStatus::BadRequest, "the fields are not URL-encoded");
    urls::encoding_opts decoding;
    decoding.space_as_plus = true;
    for (const urls::param& field : urls::params_view(text, decoding)) {
        // An empty query or form sends no field at all.
        if (field.key.empty() && !field.has_value) continue;
        fields.emplace(field.key, field.value);
    }
}

/// Reads a request that has arrived whole. Of its header, only the request line and the body's type count: whatever
/// else it asks of the reply (a part of it, compression, keeping the connection) is not done.
HttpRequest parsed(const WholeRequest& request, const std::string& peer) {
    if (request.version() != 11 && request.version() != 10)
        throw Refusal(HttpStatus::BadRequest, "the request line is not one of HTTP/1.1");
    if (request.method() != http::verb::get && request.method() != http::verb::post)
        throw Refusal(HttpStatus::MethodNotAllowed, "only GET and POST are answered");
    const auto target = urls::parse_origin_form(request.target());
    if (!target) throw Refusal(HttpStatus::BadRequest, "the request must name a path");

    HttpRequest parsed{.method = request.method() == http::verb::get ? Method::Get : Method::Post,
                       .path = target->path(),
                       .fields = {},
                       .peer = peer};
    if (parsed.method == Method::Get) {
        if (target->has_query()) addFields(target->encoded_query(), parsed.fields);
    } else {
        const std::string_view type = request[http::field::content_type];
        if (boost::beast::iequals(type.substr(0, 19), "multipart/form-data"))
            throw Refusal(HttpStatus::NotAForm, "the form must be URL-encoded");
        addFields(request.body(), parsed.fields);
    }
    return parsed;
}

}  // namespace

std::string answerOf(const WholeRequest& request, const std::string& peer, const HttpListener::Answer& answer) {
    try {
        return wireText(answer(parsed(request, peer)));
    } catch (const Refusal& refusal) {
        return wireText({refusal.status, refusal.what()});
    } catch (const std::exception& fault) {
        return wireText({HttpStatus::ServerError, std::string("server fault: ") + fault.what()});
    } catch (...) {
        // Thrown out of the worker, it would end the whole server.
        return wireText({HttpStatus::ServerError, "server fault"});
    }
}

HttpListener::HttpListener(const std::string& host, int port, const Limits& limits, const Answer& answer) {
    OwnedFile listening = listeningSocket(host, port);
    boundPort = portOf(listening.get());
    connections = std::make_unique<Connections>(
        std::move(listening), limits,
        [answer](const WholeRequest& request, const std::string& peer) { return answerOf(request, peer, answer); });
}

HttpListener::~HttpListener() = default;

}  // namespace Backend
