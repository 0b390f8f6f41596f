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
        next = std::find_if(parsed.ptr, end, [](char c) { return c != '\r' && c != '\n'; });
    }
    return next == end;
}

struct ShippedWeights {
    KpTable table{};

    ShippedWeights() {
        const auto file = Files::asset(KP::assetName);
        if (readWeightFile(Files::read(file).value_or(""), table)) return;
        table.fill(0);
        SystemLog::write("Cannot read the evaluation weights in " + file.string(), SystemLog::Level::Error);
    }
};

}  // namespace

const KpTable& KP::kp() {
    static const ShippedWeights shipped;
    return shipped.table;
}

const KpTable& KP::zeros() {
    static KpTable table;  // Not const, which would store half a megabyte of zeros in the program file.
    return table;
}
