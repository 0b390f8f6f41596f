#include "runtime/salvage.h"

#include <algorithm>
#include <optional>

#include "runtime/utf8.h"

using nlohmann::json;

namespace Salvage {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Finds where each part of a member begins and ends; what a part says is left to the JSON reader.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }

    char next() {
        skipSpace();
        return atEnd() ? '\0' : text_[at_];
    }

    bool take(char wanted) {
        if (next() != wanted) return false;
        ++at_;
        return true;
    }

    /// From its opening quote to its closing one. JSON allows no control character in a text, not even a line break,
    /// so one of those ends a text that has lost its closing quote.
    std::optional<std::string_view> text() {
        if (next() != '"') return std::nullopt;
        const std::size_t start = at_++;
        while (!atEnd()) {
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') return text_.substr(start, ++at_ - start);
            if (c < 0x20) return std::nullopt;
            at_ += c == '\\' ? 2 : 1;
        }
        return std::nullopt;
    }

    std::optional<std::string_view> value() {
        const char first = next();
        if (first == '"') return text();
        if (first == '{' || first == '[') return nested();
        // A number that the text's end cuts short could read as another number.
        const std::size_t start = at_;
        while (!atEnd() && !isSpace(text_[at_]) && text_[at_] != ',' && text_[at_] != '}') ++at_;
        if (at_ == start || atEnd()) return std::nullopt;
        return text_.substr(start, at_ - start);
    }

    /// Whether the value just taken ends its member: with its comma, which a line break, a key or the object's end
    /// follows, with the object's end, with the next key where the comma was lost, or with the text. Anything else is
    /// damage inside the value, which the part before it would otherwise be taken for, as a digit turned into a space
    /// (`1 5` for 105), a point turned into a comma (`0,25`) or a quote put into a text.
    bool valueEnds() {
        if (take(',')) return atEnd() || isSpace(text_[at_]) || text_[at_] == '"' || text_[at_] == '}';
        return atEnd() || next() == '}' || next() == '"';
    }

    /// Goes on to the next comma or line break that a member's key follows.
    void resynchronise() {
        while (!atEnd()) {
            const char c = text_[at_++];
            if ((c == ',' || c == '\n') && next() == '"') return;
        }
    }

private:
    void skipSpace() {
        while (!atEnd() && isSpace(text_[at_])) ++at_;
    }

    /// An object or array, up to its matching bracket.
    std::optional<std::string_view> nested() {
        const std::size_t start = at_;
        int depth = 0;
        while (!atEnd()) {
            const char c = text_[at_];
            if (c == '"') {
                if (!text()) return std::nullopt;
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return text_.substr(start, at_ - start);
        }
        return std::nullopt;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<json> parsed(std::string_view text) {
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

/// The key as the player may be shown it.
std::string nameOf(std::string_view quoted) {
    if (const auto key = parsed(quoted); key && key->is_string()) return key->get<std::string>();
    return Utf8::encode(Utf8::decode(quoted.substr(1, quoted.size() - 2)));
}

/// A key that is met again after damage keeps the value that could be read.
void drop(Object& object, std::string key) {
    object.whole = false;
    if (object.members.contains(key) || std::ranges::find(object.dropped, key) != object.dropped.end()) return;
    object.dropped.push_back(std::move(key));
}

}  // namespace

Object read(std::string_view text, const std::function<bool(const json&)>& accept) {
    Object object;
    if (auto whole = parsed(text); whole && whole->is_object()) {
        object.whole = true;
        for (auto& [key, value] : whole->items()) {
            if (accept(value)) {
                object.members[key] = std::move(value);
            } else {
                drop(object, key);
            }
        }
        return object;
    }

    Scanner scanner(text);
    scanner.take('{');
    while (!scanner.atEnd()) {
        if (scanner.take('}')) break;
        const auto key = scanner.text();
        if (!key || !scanner.take(':')) {
            if (key) drop(object, nameOf(*key));
            scanner.resynchronise();
            continue;
        }
        const std::string name = nameOf(*key);
        const auto value = scanner.value();
        const bool ends = value && scanner.valueEnds();
        auto read = ends ? parsed(*value) : std::nullopt;
        if (read && accept(*read) && parsed(*key)) {
            object.members[name] = std::move(*read);
            std::erase(object.dropped, name);
        } else {
            drop(object, name);
        }
        if (!ends) scanner.resynchronise();
    }
    return object;
}

}  // namespace Salvage
