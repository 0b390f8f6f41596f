#include "util/text_fields.h"

namespace TextFields {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields(1);
    for (const char character : text) {
        if (character == separator) {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

std::string join(const std::vector<std::string>& fields, char separator) {
    std::string text;
    for (const std::string& field : fields) text += field + separator;
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace TextFields
