#pragma once

#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/kyokumen.h"

/// One call of a `marrowgate-tools` command.
struct Invocation {
    /// What follows the command's name.
    std::span<const std::string> arguments;
    std::istream& in;
    std::ostream& out;
};

/// Thrown by a command that cannot do its work. The message goes to the user and the exit status is not 0.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Runs the command that `words` begins with and returns the exit status.
int runCommand(std::span<const std::string> words, std::istream& in, std::ostream& out, std::ostream& errors);

/// A position and its side to move.
struct GivenPosition {
    Kyokumen kyokumen;
    int sengo = 0;
};

// These read a command's input, and throw `CommandError` when it is malformed.

int parseNumber(std::string_view text, std::string_view name, int min, int max);
GivenPosition parsePosition(std::string_view sfen);
/// The moves of a legal game, in play form.
std::vector<Te> parseGame(std::string_view moveString);
