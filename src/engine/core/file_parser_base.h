#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// A text in memory that a parser reads line by line.
class FileParserBase {
public:
    /// Starts on a new text.
    void LoadFile(std::string text);
    /// Starts the same text again.
    void ReloadFile() { cReader = 0; }

protected:
    explicit FileParserBase(std::string text);
    ~FileParserBase() = default;

    /// The next line without its "\n", "\r" or "\r\n"; nothing at the end, or at a line that begins with a NUL.
    std::optional<std::string_view> readLine();

    std::string content;

private:
    std::size_t cReader = 0;
};
