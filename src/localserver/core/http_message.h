#pragma once

#include <chrono>
#include <map>
#include <stdexcept>
#include <string>

namespace Backend {

enum class Method { Get, Post };

enum class HttpStatus {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    RequestTimeout = 408,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    NotAForm = 415,
    TooManyRequests = 429,
    HeaderTooLarge = 431,
    ServerError = 500,
    Busy = 503,
    /// The server's own storage would not take the request's writes.
    InsufficientStorage = 507,
};

using Fields = std::multimap<std::string, std::string>;

struct HttpRequest {
    Method method;
    std::string path;
    /// The decoded query of a get, or form of a post.
    Fields fields;
    /// Whom the request comes from: the same for every connection from one IPv4 address or IPv6 network, and otherwise
    /// opaque.
    std::string peer;
};

struct HttpReply {
    HttpStatus status;
    /// JSON with `Ok`, else the reason in plain text.
    std::string body;
    /// With `MethodNotAllowed`, the methods that the path takes, as `Allow` lists them.
    std::string allowed = "GET, POST";
};

/// The reply as it goes on the wire: the whole body, and the connection closed after it, dated `now`.
std::string wireText(const HttpReply& reply,
                     std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

/// The go-ahead that a sender asks for before it sends its body, dated `now` as every answer is.
std::string continueText(std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

/// `time` as the `Date` of an answer gives it, as "Wed, 07 Jan 2026 09:00:00 GMT".
std::string httpDate(std::chrono::system_clock::time_point time);

/// Thrown to turn a request down. Whatever the request has written is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(HttpStatus status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    HttpStatus status;
};

}  // namespace Backend
