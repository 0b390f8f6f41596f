/*
 * Cuts a text held in memory into lines by moving one read offset forward.
 */
#include "engine/core/file_parser_base.h"

#include <algorithm>
#include <utility>

FileParserBase::FileParserBase(std::string text) : content(std::move(text)) {}

void FileParserBase::LoadFile(std::string text) {
    content = std::move(text);
    ReloadFile();
}

std::optional<std::string_view> FileParserBase::readLine() {
    if (cReader >= content.size() || content[cReader] == '\0') return std::nullopt;
    const std::string_view rest = std::string_view(content).substr(cReader);
    const std::size_t length = std::min(rest.find_first_of("\r\n"), rest.size());
    // After a last line without a break the offset lands one past the size, which the `>=` test
    // above takes as the end.
    cReader += length + (rest.substr(length).starts_with("\r\n") ? 2 : 1);
    return rest.substr(0, length);
}
