/*
 * Reads the shipped book into a single JousekiData, one string for each line that is not empty; an
 * unreadable file is logged and gives an empty list.
 */
#include "engine/book/jouseki_data.h"

#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/text_fields.h"

std::vector<JousekiData> JousekiData::shipped() {
    const auto file = Files::asset(assetName);
    const auto text = Files::read(file);
    if (!text) {
        SystemLog::write("Cannot read the opening book in " + file.string(), SystemLog::Level::Error);
        return {};
    }
    std::vector<JousekiData> assets(1);
    for (const std::string& line : TextFields::split(*text, '\n')) {
        // An empty line kept here would later count as a book line of the entry before it.
        if (!line.empty()) assets.front().bookDB.emplace_back(line);
    }
    return assets;
}
