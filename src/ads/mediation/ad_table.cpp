/*
 * Draws networks from a row's percentages, finds the row for a placement, and turns the table into
 * flat text and back for the cache. Writing and reading walk the same two member lists, which
 * therefore define the cache format.
 */
#include "ads/mediation/ad_table.h"

#include "platform/utility.h"
#include "runtime/random.h"
#include "runtime/text_fields.h"

namespace Quill {
namespace {

using Row = AdTable::Status;

constexpr int wholePercent = 100;
constexpr char separator = ',';

// Changing the order or number of these members makes texts already cached read back wrongly.
constexpr std::array cachedNumbers{&Row::id,      &Row::active,  &Row::state01, &Row::state02,
                                   &Row::state03, &Row::state04, &Row::state05};
constexpr std::array cachedTexts{&Row::string01, &Row::string02, &Row::string03, &Row::string04, &Row::string05};
constexpr std::ptrdiff_t fieldsPerRow = cachedNumbers.size() + cachedTexts.size();

const Row* firstWithId(const AdTable& table, int id) {
    for (const auto& row : table.adList) {
        if (row && row->id == id) return &*row;
    }
    return nullptr;
}

}  // namespace

int AdTable::Status::drawNetwork() const {
    if (active == 0) return 0;
    int rest = wholePercent;
    int network = 0;
    for (const int share : {state01, state02, state03, state04, state05, state06, state07, state08, state09, state10}) {
        ++network;
        if (share <= 0) continue;
        // Each draw covers what the earlier shares left, so a share stays a percentage of the
        // whole. With shares of 30 and 50, the second is drawn from 70: 0.7 × 50/70 is 50%, and
        // the last 20% end in 0.
        if (Random::range(0, rest) < share) return network;
        rest -= share;
    }
    return 0;
}

const Row* AdTable::rowFor(int setting) const {
    // Outside Japan, placement 4 looks for row 1004 first and uses row 4 when there is none.
    const Row* abroad = Utility::Japanese() ? nullptr : firstWithId(*this, setting + abroadOffset);
    return abroad ? abroad : firstWithId(*this, setting);
}

std::string AdTable::toCacheText() const {
    std::vector<std::string> fields;
    for (const auto& row : adList) {
        if (!row) continue;
        for (const auto number : cachedNumbers) fields.push_back(std::to_string((*row).*number));
        for (const auto member : cachedTexts) {
            const std::string text = ((*row).*member).value_or("");
            // A comma inside a text would shift the fields after it, so such a text is stored as
            // empty.
            fields.push_back(text.find(separator) == std::string::npos ? text : "");
        }
    }
    return TextFields::join(fields, separator);
}

std::optional<AdTable> AdTable::fromCacheText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> fields = TextFields::split(text, separator);
    AdTable table;
    // Measures the distance left before reading a row: 25 fields give two rows and leave one over.
    for (auto field = fields.begin(); fields.end() - field >= fieldsPerRow;) {
        Row row;
        // A number that cannot be read becomes 0, which for active means off.
        for (const auto number : cachedNumbers) row.*number = TextFields::toInt(*field++).value_or(0);
        for (const auto member : cachedTexts) row.*member = *field++;
        table.adList.emplace_back(std::move(row));
    }
    return table;
}

}  // namespace Quill
