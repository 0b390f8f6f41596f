#include "localserver/core/arriving_request.h"

#include <algorithm>
#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <utility>

namespace Backend {
namespace {

namespace http = boost::beast::http;

/// Why the parser turned the request down, as the sender is told it; `header` holds the fields before the one that
/// it turned down.
Refusal refusalFor(const boost::beast::error_code& error, const http::fields& header) {
    // The parser turns down the second of the two as malformed, whichever it is.
    if ((error == http::error::bad_content_length && header.count(http::field::transfer_encoding) != 0) ||
        (error == http::error::bad_transfer_encoding && header.count(http::field::content_length) != 0))
        return {HttpStatus::BadRequest, "the request gives both Content-Length and Transfer-Encoding"};
    if (error == http::error::header_limit) return {HttpStatus::HeaderTooLarge, "the request's header is too large"};
    if (error == http::error::body_limit) return {HttpStatus::TooLarge, "the request is too large"};
    if (error == http::error::bad_content_length) return {HttpStatus::BadRequest, "Content-Length is not a number"};
    if (error == http::error::multiple_content_length) return {HttpStatus::BadRequest, "the request gives two lengths"};
    if (error == http::error::bad_version || error == http::error::bad_method || error == http::error::bad_target)
        return {HttpStatus::BadRequest, "the request line is not one of HTTP/1.1"};
    return {HttpStatus::BadRequest, "the request's header is not one of HTTP/1.1: " + error.message()};
}

}  // namespace

ArrivingRequest::ArrivingRequest() : parser(std::make_unique<http::request_parser<http::string_body>>()) {
    parser->header_limit(std::uint32_t(MaxHeaderBytes));
    parser->body_limit(MaxBodyBytes);
}

void ArrivingRequest::add(std::string_view piece) {
    if (state != State::Arriving) return;
    if (parser->is_header_done()) return parseBody(piece);
    const std::size_t before = pending.size();
    pending.append(piece);
    boost::beast::error_code error;
    // The parser takes what it has read of the header (its request line, once that is whole), and all of the rest
    // once it is whole, which it then must be given again with what has come since.
    const std::size_t taken = parser->put(boost::asio::buffer(pending), error);
    if (error && error != http::error::need_more) return refuse(refusalFor(error, parser->get()));
    const std::size_t headerEnd = parser->is_header_done() ? taken : pending.size();
    checkLines(std::string_view(pending).substr(before, std::max(headerEnd, before) - before));
    headerBytes += taken;
    pending.erase(0, taken);
    if (state != State::Arriving) return;
    if (!parser->is_header_done()) {
        if (headerBytes + pending.size() > MaxHeaderBytes) refuse(refusalFor(http::error::header_limit, parser->get()));
        return;
    }
    readHeader();
    if (state != State::Arriving) return;
    std::string body;
    body.swap(pending);
    parseBody(body);
}

void ArrivingRequest::parseBody(std::string_view bytes) {
    while (!parser->is_done() && !bytes.empty()) {
        boost::beast::error_code error;
        const std::size_t taken = parser->put(boost::asio::buffer(bytes.data(), bytes.size()), error);
        if (error && error != http::error::need_more) return refuse(refusalFor(error, parser->get()));
        if (taken == 0) break;
        bytes.remove_prefix(taken);
    }
    if (parser->is_done()) state = State::Whole;
}

void ArrivingRequest::checkLines(std::string_view headerPart) {
    for (const char byte : headerPart) {
        if (byte == '\n') {
            openLine = 0;
        } else if (byte != '\r' && ++openLine > MaxLineBytes) {
            return refuse({HttpStatus::HeaderTooLarge, "a line of the request's header is longer than 8 KB"});
        }
    }
}

bool ArrivingRequest::takeContinueWish() {
    return parser->is_header_done() && state == State::Arriving && std::exchange(wantsContinue, false);
}

void ArrivingRequest::readHeader() {
    const auto& header = parser->get();
    if (header.count(http::field::transfer_encoding) != 0)
        return refuse({HttpStatus::LengthRequired, "the request must give its length in Content-Length"});
    wantsContinue = boost::beast::iequals(header[http::field::expect], "100-continue");
    if (parser->is_done()) state = State::Whole;
}

std::optional<std::uint64_t> ArrivingRequest::declaredBodyBytes() const {
    const auto declared = parser->content_length();
    if (!declared) return std::nullopt;
    return std::uint64_t(*declared);
}

std::size_t ArrivingRequest::reservedBytes() const {
    const std::size_t body = parser->is_header_done() ? parser->get().body().capacity() : 0;
    // An empty string holds a few bytes of its own, which are no part of what arrives.
    return (pending.empty() ? 0 : pending.capacity()) + headerBytes + body;
}

void ArrivingRequest::refuse(const Refusal& refusal) {
    refused = refusal;
    state = State::Refused;
}

}  // namespace Backend
