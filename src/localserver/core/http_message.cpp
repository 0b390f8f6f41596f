#include "localserver/core/http_message.h"

#include <algorithm>
#include <cctype>

namespace Backend {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<HeaderField> headerFields(std::string_view header) {
    constexpr std::string_view LineEnd = "\r\n";
    std::vector<HeaderField> fields;
    for (std::size_t start = header.find(LineEnd); start != std::string_view::npos;) {
        start += LineEnd.size();
        const std::size_t end = std::min(header.find(LineEnd, start), header.size());
        const std::string_view line = header.substr(start, end - start);
        start = end == header.size() ? std::string_view::npos : end;
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos)
            fields.push_back({trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1))});
    }
    return fields;
}

bool sameLetters(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string wireText(const HttpReply& reply) {
    static const std::map<HttpStatus, const char*> phrases{
        {HttpStatus::Ok, "OK"},
        {HttpStatus::BadRequest, "Bad Request"},
        {HttpStatus::Forbidden, "Forbidden"},
        {HttpStatus::NotFound, "Not Found"},
        {HttpStatus::MethodNotAllowed, "Method Not Allowed"},
        {HttpStatus::RequestTimeout, "Request Timeout"},
        {HttpStatus::Conflict, "Conflict"},
        {HttpStatus::LengthRequired, "Length Required"},
        {HttpStatus::TooLarge, "Payload Too Large"},
        {HttpStatus::NotAForm, "Unsupported Media Type"},
        {HttpStatus::TooManyRequests, "Too Many Requests"},
        {HttpStatus::HeaderTooLarge, "Request Header Fields Too Large"},
        {HttpStatus::ServerError, "Internal Server Error"},
        {HttpStatus::Busy, "Service Unavailable"},
        {HttpStatus::InsufficientStorage, "Insufficient Storage"},
    };
    const auto phrase = phrases.find(reply.status);
    const std::string head = "HTTP/1.1 " + std::to_string(static_cast<int>(reply.status)) + " " +
                             (phrase == phrases.end() ? "Refused" : phrase->second) +
                             (reply.status == HttpStatus::Ok ? "\r\nContent-Type: application/json; charset=utf-8"
                                                             : "\r\nContent-Type: text/plain; charset=utf-8") +
                             (reply.status == HttpStatus::MethodNotAllowed ? "\r\nAllow: " + reply.allowed : "") +
                             "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    std::string text;
    text.reserve(head.size() + reply.body.size());
    text += head;
    text += reply.body;
    return text;
}

}  // namespace Backend
