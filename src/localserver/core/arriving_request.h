#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/core/http_message.h"

namespace Backend {

/// The bytes of one request as they come in, in any pieces, and whether any more of them are needed. It reads only as
/// much of the header as it needs to know where the request ends, or that it is refused.
class ArrivingRequest {
public:
    /// The most that a line of the header may hold, that the header may hold, and that a body may hold.
    static constexpr std::size_t MaxLineBytes = 8 * 1024;
    static constexpr std::size_t MaxHeaderBytes = 16 * 1024;
    static constexpr std::size_t MaxBodyBytes = 256 * 1024;

    void add(std::string_view bytes);

    /// Every byte of the request has arrived, or its refusal is known: no more of its bytes are to be read.
    bool doneReading() const { return state != State::Arriving; }

    /// Why the request cannot be answered. A body longer than it may be is refused as soon as the header says so, and
    /// not read.
    const std::optional<Refusal>& refusal() const { return refused; }

    /// The header is in and asks for a go-ahead before the body ("Expect: 100-continue"), which has not been refused;
    /// true only once.
    bool takeContinueWish();

    /// The request's header and body, with nothing that came after them.
    std::string take() { return std::move(bytes); }

    /// The memory that its bytes take: never much more than the request, once its length is known.
    std::size_t reservedBytes() const { return bytes.capacity(); }

private:
    enum class State { Arriving, Whole, Refused };

    void keep(std::string_view piece);
    /// Refuses the request when a line of the header, finished or not, is longer than it may be.
    void checkLines(std::size_t upTo);
    void readHeader(std::string_view header);
    void refuse(HttpStatus status, const std::string& reason);

    State state = State::Arriving;
    std::string bytes;
    /// Where the header ends, once it has.
    std::optional<std::size_t> headerEnd;
    /// Where the first line of the header that has not been checked begins.
    std::size_t lineStart = 0;
    std::size_t bodyLength = 0;
    bool wantsContinue = false;
    std::optional<Refusal> refused;
};

}  // namespace Backend
