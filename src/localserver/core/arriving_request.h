#pragma once

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "localserver/core/http_message.h"

namespace Backend {

/// A request that has arrived whole: its line, its header and its body.
using WholeRequest = boost::beast::http::request<boost::beast::http::string_body>;

/// The bytes of one request as they come in, in any pieces, and whether any more of them are needed. An incremental
/// HTTP/1.1 parser reads them, so how the bytes are cut into pieces changes nothing; it reads only as far as the
/// request's `Content-Length` says.
class ArrivingRequest {
public:
    /// The most that a line of the header may hold, that the header may hold, and that a body may hold.
    static constexpr std::size_t MaxLineBytes = 8 * 1024;
    static constexpr std::size_t MaxHeaderBytes = 16 * 1024;
    static constexpr std::size_t MaxBodyBytes = 256 * 1024;

    ArrivingRequest();

    void add(std::string_view bytes);

    /// Every byte of the request has arrived, or its refusal is known: no more of its bytes are to be read.
    bool doneReading() const { return state != State::Arriving; }

    /// Why the request cannot be answered. A body longer than it may be is refused as soon as the header says so, and
    /// not read.
    const std::optional<Refusal>& refusal() const { return refused; }

    /// The header is in and asks for a go-ahead before the body ("Expect: 100-continue"), which has not been refused;
    /// true only once.
    bool takeContinueWish();

    /// What its header says that its body holds, once the header is in and says so.
    std::optional<std::uint64_t> declaredBodyBytes() const;

    /// The request, once it is whole.
    WholeRequest take() { return parser->release(); }

    /// The memory that its bytes take: never much more than the request, once its length is known.
    std::size_t reservedBytes() const;

private:
    enum class State { Arriving, Whole, Refused };

    /// Gives the parser the header once it is whole, and what of the body has come with it.
    void parseHeader();
    void parseBody(std::string_view bytes);
    /// Refuses the request when a line of the header, finished or not, is longer than it may be.
    void checkLines(std::string_view headerBytes);
    void readHeader();
    void refuse(const Refusal& refusal);

    State state = State::Arriving;
    std::unique_ptr<boost::beast::http::request_parser<boost::beast::http::string_body>> parser;
    /// What has come of the header and the parser has not taken yet: it takes a header only once it is whole.
    std::string pending;
    /// What the header held, once the parser has taken it.
    std::size_t headerBytes = 0;
    /// What the line of the header that is still open holds so far.
    std::size_t openLine = 0;
    bool wantsContinue = false;
    std::optional<Refusal> refused;
};

}  // namespace Backend
