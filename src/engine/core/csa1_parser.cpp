/*
 * Parses one line per call, taking the end of the text as an empty line.
 */
#include "engine/core/csa1_parser.h"

#include "engine/core/move_string.h"

std::optional<std::vector<Te>> CSA1Parser::ParseNextGame() {
    return MoveString::StringToKifu(readLine().value_or(""));
}
