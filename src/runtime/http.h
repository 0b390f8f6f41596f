#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Web requests. A caller polls the transfer once a frame; the transfer goes on when its caller has gone.
namespace Http {

struct Field {
    std::string name;
    /// A field without a value is left out; an empty one is sent.
    std::optional<std::string> value;
};

/// Sent in this order; a name may repeat.
using Form = std::vector<Field>;

struct Transfer {
    std::string url;
    /// Absent for a plain get.
    std::optional<Form> form;

    bool done = false;
    /// Empty unless the network failed or the status is not a success.
    std::string error;
    /// No part of the request was written on any connection, and none could be made: it reached no server. A request
    /// that was written and then failed, as when a server takes it and dies before it answers, is not unsent, whatever
    /// the network library tried after.
    bool unsent = false;
    /// The HTTP status of the reply; 0 when none came.
    int status = 0;
    std::string text;
};

std::shared_ptr<const Transfer> get(std::string url);
std::shared_ptr<const Transfer> post(std::string url, Form form);

/// The game server of this run, as `http://127.0.0.1:8080`, with no slash at the end.
inline std::string serverAddress;
/// Whether that server runs in the game, and so keeps its data on this device.
inline bool serverIsOwn = false;

/// Percent-encodes all but letters, digits and `-._~`.
std::string escape(std::string_view text);
std::string encode(const Form& form);

}  // namespace Http
