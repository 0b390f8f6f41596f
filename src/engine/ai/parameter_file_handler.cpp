/*
 * Hands out the shared weights one by one while input is switched on, and collects output values
 * in memory until `FinishOutput` writes them in one go.
 */
#include "engine/ai/parameter_file_handler.h"

#include <utility>

#include "runtime/files.h"
#include "runtime/log.h"

ParameterFileHandler::ParameterFileHandler(std::string text)
    : FileParserBase(std::move(text)), reading(readLine().has_value()) {}

std::optional<int> ParameterFileHandler::ParseNextValue() {
    if (!reading || count == kpSize) return std::nullopt;
    return KP::kp()[count++];
}

// Also switches the input off, so `table` gives zeros from here on.
void ParameterFileHandler::ConfigureForOutput(std::filesystem::path fullFilePath) {
    reading = false;
    outputFile = std::move(fullFilePath);
    cWriter.clear();
}

void ParameterFileHandler::OutputValue(int val) {
    cWriter += std::to_string(val);
    cWriter += '\n';
}

bool ParameterFileHandler::FinishOutput() {
    // The buffer is emptied even when writing fails, so another attempt needs every value output
    // again.
    if (Files::write(outputFile, std::exchange(cWriter, {}))) return true;
    SystemLog::write("Cannot write " + outputFile.string(), SystemLog::Level::Error);
    return false;
}
