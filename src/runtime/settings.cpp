#include "runtime/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/json_numbers.h"
#include "runtime/log.h"
#include "runtime/recovery.h"

using nlohmann::json;

namespace Settings {
namespace {

json shipped() {
    return json::parse(Files::read(Files::asset("settings.json")).value_or("{}"));
}

json& current() {
    static json settings = shipped();
    return settings;
}

/// Every setting that the game reads (`assets/settings_understood.json`): an object names its members, one named `*`
/// standing for any name; a leaf is the kind of its value, `text`, `number` (an integer, since `number` reads only
/// integers), `flag` or `any`, or the list of the texts that it may be.
const json& understood() {
    static const json model = json::parse(Files::read(Files::asset("settings_understood.json")).value_or("{}"));
    return model;
}

/// A null never fits: laid over the shipped settings it would take the shipped value away.
bool fits(const json& value, const json& model) {
    if (value.is_null()) return false;
    if (model.is_array()) return value.is_string() && std::ranges::find(model, value) != model.end();
    if (model.is_object()) return value.is_object();
    const std::string kind = model.is_string() ? model.get<std::string>() : "";
    return kind == "any" || (kind == "text" && value.is_string()) || (kind == "number" && value.is_number_integer()) ||
           (kind == "flag" && value.is_boolean());
}

/// Takes out of `patch` each member that the game does not read, and each value that does not fit what it reads
/// there, and names them.
void leaveOutMisfits(json& patch, const json& model, const std::string& path, std::vector<std::string>& misfits) {
    for (auto member = patch.begin(); member != patch.end();) {
        const std::string place = path.empty() ? member.key() : path + '.' + member.key();
        auto known = model.find(member.key());
        if (known == model.end()) known = model.find("*");
        if (known == model.end() || !fits(*member, *known)) {
            misfits.push_back(place);
            member = patch.erase(member);
            continue;
        }
        if (known->is_object()) leaveOutMisfits(*member, *known, place, misfits);
        ++member;
    }
}

/// Counted from 1; `byte` counts from 1 as well.
int lineOf(const std::string& text, std::size_t byte) {
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(std::min(byte > 0 ? byte - 1 : 0, text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

/// Hears nothing of a text but where its reading fails: a syntax error, or a number too large for any type.
class FaultFinder : public json::json_sax_t {
public:
    std::size_t byte = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        byte = position;
        return false;
    }
};

int faultLine(const std::string& text) {
    FaultFinder finder;
    json::sax_parse(text, &finder);
    return lineOf(text, finder.byte);
}

/// The shipped settings nest five deep. Laying a file over them walks its nesting by recursion, so a file nested far
/// deeper could overflow the stack; it is refused before it is read.
constexpr int deepestNesting = 64;

/// Where, counted from 1, the text opens an object or array deeper than `deepestNesting`; 0 when it does not.
std::size_t tooDeep(const std::string& text) {
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            if (++depth > deepestNesting) return at + 1;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return 0;
}

void tell(const std::filesystem::path& file, Recovery::Finding finding, const std::string& what) {
    SystemLog::write(file.string() + ": " + what + "; the usual settings stand in", SystemLog::Level::Warning);
    Recovery::report(std::move(finding));
}

}  // namespace

bool load(const std::filesystem::path& file) {
    current() = shipped();
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(std::filesystem::symlink_status(file, error))) return true;
    const auto text = Files::read(file);
    if (!text) {
        tell(file, {.kind = Recovery::Finding::Kind::Settings}, "cannot be read");
        return false;
    }
    if (const std::size_t byte = tooDeep(*text)) {
        const int line = lineOf(*text, byte);
        tell(file, {.kind = Recovery::Finding::Kind::Settings, .line = line},
             "line " + std::to_string(line) + " is nested too deep to be understood");
        return false;
    }
    json patch = json::parse(*text, nullptr, false);
    if (patch.is_discarded()) {
        const int line = faultLine(*text);
        tell(file, {.kind = Recovery::Finding::Kind::Settings, .line = line},
             "line " + std::to_string(line) + " is not understood");
        return false;
    }
    if (!patch.is_object()) {
        const auto start = text->find_first_not_of(" \t\r\n");
        const int line = lineOf(*text, start == std::string::npos ? 0 : start + 1);
        tell(file, {.kind = Recovery::Finding::Kind::Settings, .line = line}, "holds no JSON object");
        return false;
    }
    std::vector<std::string> misfits;
    leaveOutMisfits(patch, understood(), "", misfits);
    apply(patch);
    if (misfits.empty()) return true;
    std::string names;
    for (const std::string& name : misfits) names += (names.empty() ? "" : ", ") + name;
    tell(file, {.kind = Recovery::Finding::Kind::Settings, .lost = std::move(misfits)}, names + " not understood");
    return false;
}

void apply(const json& patch) {
    current().merge_patch(patch);
}

const json& value(std::string_view path) {
    static const json absent;
    const json* node = &current();
    while (true) {
        const std::size_t dot = path.find('.');
        const auto member = node->find(std::string(path.substr(0, dot)));
        if (member == node->end()) return absent;
        node = &*member;
        if (dot == std::string_view::npos) return *node;
        path.remove_prefix(dot + 1);
    }
}

std::string text(std::string_view path, const std::string& fallback) {
    const json& found = value(path);
    return found.is_string() ? found.get<std::string>() : fallback;
}

int number(std::string_view path, int fallback) {
    return JsonNumbers::toInt(value(path)).value_or(fallback);
}

bool flag(std::string_view path, bool fallback) {
    const json& found = value(path);
    return found.is_boolean() ? found.get<bool>() : fallback;
}

}  // namespace Settings
