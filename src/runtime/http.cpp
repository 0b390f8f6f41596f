/*
 * Turns a get or a post into a `Transfer` that the current host and the caller share, the caller's
 * view being read-only, and percent-encodes forms into body text.
 */
#include "runtime/http.h"

#include "runtime/host.h"

namespace Http {
namespace {

std::shared_ptr<const Transfer> send(std::string url, std::optional<Form> form) {
    const auto transfer = std::make_shared<Transfer>(Transfer{std::move(url), std::move(form)});
    Host::current().send(transfer);
    return transfer;
}

bool isUnreserved(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::shared_ptr<const Transfer> get(std::string url) {
    return send(std::move(url), std::nullopt);
}

std::shared_ptr<const Transfer> post(std::string url, Form form) {
    std::erase_if(form, [](const Field& field) { return !field.value; });
    return send(std::move(url), std::move(form));
}

std::string escape(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, so that a byte above 0x7F shifts to an index from 0 to 15, not to a negative one.
    for (const unsigned char c : text) {
        if (isUnreserved(c)) {
            escaped += static_cast<char>(c);
        } else {
            // High half first: a space, 0x20, becomes `%20`.
            escaped += {'%', digits[c >> 4], digits[c & 0xF]};
        }
    }
    return escaped;
}

std::string encode(const Form& form) {
    std::string body;
    for (const Field& field : form) {
        if (!field.value) continue;
        // Tests the body, not the position, so a skipped first field leaves no leading `&`.
        if (!body.empty()) body += '&';
        body += escape(field.name) + '=' + escape(*field.value);
    }
    return body;
}

}  // namespace Http
