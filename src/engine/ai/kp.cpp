/*
 * Reads the evaluation weights from text into a table and keeps one shipped table for the whole
 * program, falling back to zeros.
 */
#include "engine/ai/kp.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "runtime/files.h"
#include "runtime/log.h"

namespace {

bool readWeightFile(std::string_view text, KpTable& table) {
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int& weight : table) {
        const auto parsed = std::from_chars(next, end, weight);
        if (parsed.ec != std::errc{}) return false;
        // Skips a whole run of line breaks, so CRLF endings and blank lines between numbers pass.
        // A space does not, because `from_chars` skips no leading whitespace.
        next = std::find_if(parsed.ptr, end, [](char c) { return c != '\r' && c != '\n'; });
    }
    // Text left over after the last weight makes the file unusable, just as too few weights do.
    return next == end;
}

}  // namespace

std::unique_ptr<KpTable> KP::read(const std::filesystem::path& file) {
    auto table = std::make_unique<KpTable>();
    if (readWeightFile(Files::read(file).value_or(""), *table)) return table;
    SystemLog::write("Cannot read the evaluation weights in " + file.string(), SystemLog::Level::Error);
    return nullptr;
}

const KpTable& KP::kp() {
    // Initialised once, even with several threads calling; a failed read is not tried again.
    static const std::unique_ptr<KpTable> shipped = read(Files::asset(assetName));
    return shipped ? *shipped : zeros();
}

const KpTable& KP::zeros() {
    static KpTable table;  // Not const, which would store half a megabyte of zeros in the program file.
    return table;
}
