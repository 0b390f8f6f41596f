#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/file_parser_base.h"
#include "engine/core/te.h"

/// Reads a game file: one move string a line.
class CSA1Parser : public FileParserBase {
public:
    explicit CSA1Parser(std::string text) : FileParserBase(std::move(text)) {}

    /// The next game in record form: empty for an empty line and at the end, nothing for a malformed line.
    std::optional<std::vector<Te>> ParseNextGame();
};
