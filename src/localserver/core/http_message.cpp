#include "localserver/core/http_message.h"

namespace Backend {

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
