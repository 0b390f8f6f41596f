#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ai/kp.h"
#include "engine/core/file_parser_base.h"

/// An input text that switches the shipped weights on. Any text that is not empty does.
inline constexpr std::string_view shippedWeightsInput = "shipped";

/// Hands the shipped KP weights to a player, and writes weight files: one integer a line, in the table's flat order.
class ParameterFileHandler : public FileParserBase {
public:
    /// The text is not parsed. It only switches the shipped weights on, unless it is empty.
    explicit ParameterFileHandler(std::string text);

    /// The next shipped weight; nothing when they are switched off or used up.
    std::optional<int> ParseNextValue();
    /// Everything that `ParseNextValue` would hand out, without a copy; zeros in place of nothing.
    const KpTable& table() const { return reading ? KP::kp() : KP::zeros(); }

    /// Ends the input and begins a weight file.
    void ConfigureForOutput(std::filesystem::path fullFilePath);
    void OutputValue(int val);
    /// Replaces the file with the values written, making its folder if need be. A failure is logged as well.
    [[nodiscard]] bool FinishOutput();

private:
    bool reading;
    int count = 0;
    std::filesystem::path outputFile;
    std::string cWriter;
};
