#include "server/wire/secret.h"

#include <algorithm>

#include "platform/utility.h"

namespace Wire {
namespace {

constexpr std::string_view Blanked = "(secret)";

bool goesToGameServer(const std::string& url) {
    return !Http::serverAddress.empty() && url.starts_with(Http::serverAddress + "/");
}

bool namesPlayer(const Http::Form& form) {
    const std::string id = Utility::GenerateId();
    return !id.empty() && std::ranges::any_of(form, [&id](const Http::Field& field) { return field.value == id; });
}

}  // namespace

std::optional<Http::Form> withSecret(const std::string& url, std::optional<Http::Form> form) {
    const std::string secret = Utility::Secret();
    if (form && !secret.empty() && goesToGameServer(url) && namesPlayer(*form)) {
        form->push_back({std::string(SecretField), secret});
    }
    return form;
}

std::string shownValue(const Http::Field& field) {
    if (field.name == SecretField) return std::string(Blanked);
    return field.value.value_or("");
}

std::string shownReply(std::string text) {
    // A reply names the member as the server writes JSON, with no blanks.
    const std::string member = "\"" + std::string(SecretField) + "\":\"";
    for (std::size_t start = text.find(member); start != std::string::npos; start = text.find(member, start)) {
        start += member.size();
        const std::size_t end = text.find('"', start);
        text.replace(start, end == std::string::npos ? std::string::npos : end - start, Blanked);
    }
    return text;
}

}  // namespace Wire
