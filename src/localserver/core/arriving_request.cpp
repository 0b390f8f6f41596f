#include "localserver/core/arriving_request.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <utility>

namespace Backend {
namespace {

constexpr std::string_view HeaderEnd = "\r\n\r\n";
constexpr std::string_view LineEnd = "\r\n";

}  // namespace

void ArrivingRequest::add(std::string_view piece) {
    if (state != State::Arriving) return;
    const std::size_t searchFrom = bytes.size() < HeaderEnd.size() ? 0 : bytes.size() - (HeaderEnd.size() - 1);
    keep(piece);
    if (!headerEnd) {
        const std::size_t end = bytes.find(HeaderEnd, searchFrom);
        checkLines(std::min(end, bytes.size()));
        if (state != State::Arriving) return;
        if (end == std::string::npos || end + HeaderEnd.size() > MaxHeaderBytes) {
            if (bytes.size() > MaxHeaderBytes) refuse(HttpStatus::HeaderTooLarge, "the request's header is too large");
            return;
        }
        headerEnd = end + HeaderEnd.size();
        readHeader(std::string_view(bytes).substr(0, end));
        if (state != State::Arriving) return;
    }
    if (bytes.size() >= *headerEnd + bodyLength) {
        bytes.resize(*headerEnd + bodyLength);
        state = State::Whole;
    }
}

void ArrivingRequest::checkLines(std::size_t upTo) {
    for (std::size_t end = bytes.find(LineEnd, lineStart); end < upTo; end = bytes.find(LineEnd, lineStart)) {
        if (end - lineStart > MaxLineBytes) break;
        lineStart = end + LineEnd.size();
    }
    // A line may end in a "\r" whose "\n" is still to come.
    const std::size_t lineEnd = std::min(bytes.find(LineEnd, lineStart), upTo);
    if (lineEnd - lineStart > MaxLineBytes) {
        refuse(HttpStatus::HeaderTooLarge, "a line of the request's header is longer than 8 KB");
    }
}

void ArrivingRequest::keep(std::string_view piece) {
    const std::size_t needed = bytes.size() + piece.size();
    if (headerEnd && needed > bytes.capacity()) {
        const std::size_t last = std::max(needed, *headerEnd + bodyLength);
        // A string grows by doubling, even when asked for less, so that a body of 129 KB would take 256 KB: the last
        // growth takes a new string of just the request's length.
        if (2 * bytes.capacity() >= last) {
            std::string grown;
            grown.reserve(last);
            grown.append(bytes);
            bytes.swap(grown);
        }
    }
    bytes.append(piece);
}

bool ArrivingRequest::takeContinueWish() {
    return headerEnd && state == State::Arriving && std::exchange(wantsContinue, false);
}

void ArrivingRequest::readHeader(std::string_view header) {
    std::optional<std::size_t> length;
    for (const auto& [name, value] : headerFields(header)) {
        if (sameLetters(name, "content-length")) {
            std::size_t declared = 0;
            const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), declared);
            if (error == std::errc::result_out_of_range) declared = std::numeric_limits<std::size_t>::max();
            if ((error != std::errc() && error != std::errc::result_out_of_range) || stop != value.end() ||
                value.empty()) {
                return refuse(HttpStatus::BadRequest, "Content-Length is not a number");
            }
            if (length && *length != declared) return refuse(HttpStatus::BadRequest, "the request gives two lengths");
            length = declared;
        } else if (sameLetters(name, "transfer-encoding")) {
            return refuse(HttpStatus::LengthRequired, "the request must give its length in Content-Length");
        } else if (sameLetters(name, "expect") && sameLetters(value, "100-continue")) {
            wantsContinue = true;
        }
    }
    bodyLength = length.value_or(0);
    // Refused before a byte of the body is read, however much of it the sender sends meanwhile.
    if (bodyLength > MaxBodyBytes) refuse(HttpStatus::TooLarge, "the request is too large");
}

void ArrivingRequest::refuse(HttpStatus status, const std::string& reason) {
    refused = Refusal(status, reason);
    state = State::Refused;
}

}  // namespace Backend
