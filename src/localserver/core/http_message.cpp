/*
 * Turns replies and points in time into the text that goes on an HTTP connection. wireText builds
 * a whole answer from a status and a body, continueText an interim one without a body, and both
 * take their Date line from httpDate. Nothing but constant tables outlives a call, so several
 * threads may use these functions at once.
 */
#include "localserver/core/http_message.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace Backend {

std::string httpDate(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    // Fills this call's own `utc`, where std::gmtime would hand every thread the same buffer.
    gmtime_r(&seconds, &utc);
    // Named in English whatever the locale, as HTTP wants.
    static constexpr std::array<const char*, 7> Days{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    // tm_mon counts from 0 for January and tm_wday from 0 for Sunday, so both index these arrays
    // as they are.
    static constexpr std::array<const char*, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A date with a four-digit year takes 29 characters and a closing zero, which 32 hold. tm_year
    // counts from 1900, so 126 is written as 2026.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%s, %02d %s %04d %02d:%02d:%02d GMT", Days.at(std::size_t(utc.tm_wday)),
                  utc.tm_mday, Months.at(std::size_t(utc.tm_mon)), utc.tm_year + 1900, utc.tm_hour, utc.tm_min,
                  utc.tm_sec);
    return text.data();
}

std::string continueText(std::chrono::system_clock::time_point now) {
    return "HTTP/1.1 100 Continue\r\nDate: " + httpDate(now) + "\r\n\r\n";
}

std::string wireText(const HttpReply& reply, std::chrono::system_clock::time_point now) {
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
    // A status that the table lacks still gets a well-formed status line, with "Refused" after its
    // number.
    const auto phrase = phrases.find(reply.status);
    const std::string head = "HTTP/1.1 " + std::to_string(static_cast<int>(reply.status)) + " " +
                             (phrase == phrases.end() ? "Refused" : phrase->second) +
                             (reply.status == HttpStatus::Ok ? "\r\nContent-Type: application/json; charset=utf-8"
                                                             : "\r\nContent-Type: text/plain; charset=utf-8") +
                             (reply.status == HttpStatus::MethodNotAllowed ? "\r\nAllow: " + reply.allowed : "") +
                             "\r\nDate: " + httpDate(now) + "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    std::string text;
    // One allocation then serves both the header and the body.
    text.reserve(head.size() + reply.body.size());
    text += head;
    text += reply.body;
    return text;
}

}  // namespace Backend
