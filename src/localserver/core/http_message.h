#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
    /// Whom the request comes from: the same for every connection from one address, and otherwise opaque.
    std::string peer;
};

struct HttpReply {
    HttpStatus status;
    /// JSON with `Ok`, else the reason in plain text.
    std::string body;
    /// With `MethodNotAllowed`, the methods that the path takes, as `Allow` lists them.
    std::string allowed = "GET, POST";
};

/// One field of a request's header: its name as sent, and its value without the blanks around it.
struct HeaderField {
    std::string_view name;
    std::string_view value;
};

/// The fields of `header`, a request's header without the blank line that ends it; the request line is not a field,
/// and a line without a colon is passed over.
std::vector<HeaderField> headerFields(std::string_view header);

/// Whether `text` spells `lowerCase` in letters of either case.
bool sameLetters(std::string_view text, std::string_view lowerCase);

/// The reply as it goes on the wire: the whole body, and the connection closed after it.
std::string wireText(const HttpReply& reply);

/// Thrown to turn a request down. Whatever the request has written is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(HttpStatus status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    HttpStatus status;
};

}  // namespace Backend
