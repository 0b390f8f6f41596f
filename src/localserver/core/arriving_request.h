#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/core/http_message.h"

namespace Backend {

/// The bytes of one request as they come in, in any pieces, and whether they are all there. It reads only as much of
/// the header as it needs to know where the request ends; the rest is left to the HTTP library.
class ArrivingRequest {
public:
    /// The most that a header may hold, and that a body may hold.
    static constexpr std::size_t MaxHeaderBytes = 16 * 1024;
    static constexpr std::size_t MaxBodyBytes = 256 * 1024;

    void add(std::string_view bytes);

    /// Every byte of the request has arrived, or its refusal is known and needs no more of them.
    bool whole() const { return state != State::Arriving; }

    /// Why the request cannot be answered. An oversized body is still read to its end, so that the sender sees the
    /// reason instead of a broken connection.
    const std::optional<Refusal>& refusal() const { return refused; }

    /// The header is in and asks for a go-ahead before the body ("Expect: 100-continue"); true only once.
    bool takeContinueWish();

    /// The request's header and body, with nothing that came after them.
    std::string take() { return std::move(bytes); }

    /// The memory that it takes: never much more than the request, once its length is known.
    std::size_t held() const { return bytes.capacity(); }

private:
    enum class State { Arriving, Whole, Refused };

    void keep(std::string_view piece);
    void readHeader(std::string_view header);
    void refuse(HttpStatus status, const std::string& reason);

    State state = State::Arriving;
    std::string bytes;
    /// Where the header ends, once it has.
    std::optional<std::size_t> headerEnd;
    std::size_t bodyLength = 0;
    /// Of an oversized body, which is not kept.
    std::size_t bodyDropped = 0;
    bool wantsContinue = false;
    std::optional<Refusal> refused;
};

}  // namespace Backend
