/*
 * Fills a static table from SFEN position text to book lines, and looks positions up in it. Raw
 * lines go through entriesOf, which groups them under their key lines, and then through store,
 * which appends them to the table; load and Initialize share that path. GetOpeningBook writes the
 * position as SFEN again, so an entry is found only where the two texts agree character by
 * character. InitializeTest uses the same grouping to write a dump and leaves the table empty.
 */
#include "engine/book/opening_book_manager.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "engine/book/sfen_util.h"
#include "runtime/http.h"
#include "runtime/log.h"
#include "runtime/random.h"

namespace {

constexpr std::string_view keyMark = "sfen ";
constexpr std::string_view testLineEnd = "\r\n";

/// The load waits a frame after each entry whose last line has an index divisible by this.
constexpr std::size_t linesPerSlice = 150;

// Holds a view into the caller's vector of lines, which must outlive the entry and must not grow
// meanwhile.
struct Entry {
    std::string key;
    std::span<const std::string> lines;  ///< The opening line, then the book lines.
    // Counted over the whole list of lines, not within the entry.
    std::size_t lastIndex;

    std::span<const std::string> bookLines() const { return lines.subspan(1); }
};

// Takes out the mark wherever it occurs, which leaves "board side hands", the form that
// Kyokumen2Sfen writes. Anything after the hands would stay in the key and keep it from matching.
std::string keyOf(std::string line) {
    for (auto at = line.find(keyMark); at != std::string::npos; at = line.find(keyMark, at)) {
        line.erase(at, keyMark.size());
    }
    return line;
}

/// The very first line opens an entry whether or not it is a key line.
std::vector<Entry> entriesOf(std::span<const std::string> lines) {
    std::vector<Entry> entries;
    // With key lines at 0 and 3 of five lines, the entries cover 0 to 2 and 3 to 4, and their last
    // indices are 2 and 4.
    for (std::size_t first = 0, end = 0; first < lines.size(); first = end) {
        end = first + 1;
        while (end < lines.size() && lines[end].find(keyMark) == std::string::npos) ++end;
        entries.push_back({keyOf(lines[first]), lines.subspan(first, end - first), end - 1});
    }
    return entries;
}

// Appends, so entries with the same key pool their lines in load order. The key is created even
// when the entry has no book lines.
void store(const Entry& entry) {
    std::ranges::copy(entry.bookLines(), std::back_inserter(OpeningBookManager::bookDbDictionary[entry.key]));
}

// What follows the last line end is kept as a line too, so "a\r\nb\r\n" gives "a", "b" and an
// empty line.
std::vector<std::string> testLinesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (auto end = text.find(testLineEnd); end != std::string_view::npos; end = text.find(testLineEnd)) {
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end + testLineEnd.size());
    }
    lines.emplace_back(text);
    return lines;
}

/// An entry with side 1 to move is turned around; any other is copied.
std::string dumpOf(const Entry& entry) {
    std::string dump;
    const auto addLine = [&](const std::string& line) { dump.append(line).append(testLineEnd); };

    int sengo = 0;
    // No piece letter is a 'w', so finding one means that side 1 is to move. A key that then fails
    // to parse is copied like any other.
    auto position = entry.key.find('w') != std::string::npos ? SfenUtil::Sfen2Kyokumen(entry.key, sengo) : std::nullopt;
    if (!position) {
        std::ranges::for_each(entry.lines, addLine);
        return dump;
    }
    position->Reverse();
    addLine(std::string(keyMark) + SfenUtil::Kyokumen2Sfen(*position, 0));
    for (const std::string& line : entry.bookLines()) {
        Te te = SfenUtil::SfenTe(*position, line, 0);
        te.Reverse();
        addLine(SfenUtil::TeSfen(te, 0));
    }
    return dump;
}

}  // namespace

// The assets come by value because the coroutine goes on after the calling expression has ended,
// when a reference could dangle.
Routine OpeningBookManager::load(std::vector<JousekiData> assets) {
    bookDbDictionary.clear();
    std::vector<std::string> lines;
    // All assets form one list, so a later one that does not start with a key line continues the
    // last entry before it.
    for (JousekiData& asset : assets) std::ranges::move(asset.bookDB, std::back_inserter(lines));

    // The entries point into `lines`; both live in the coroutine's frame and so survive the waits
    // below.
    const std::vector<Entry> entries = entriesOf(lines);
    for (const Entry& entry : entries) {
        store(entry);
        if (entry.lastIndex % linesPerSlice == 0) co_await nextFrame();
    }
}

// Runs the same coroutine in a loop to its end, so both ways of loading build the same table.
void OpeningBookManager::loadNow(std::vector<JousekiData> assets) {
    RunningRoutine loading(load(std::move(assets)));
    while (!loading.finished()) loading.resume();
}

std::vector<OpeningBookManager::BookLine> OpeningBookManager::GetOpeningBook(const Kyokumen& kyokumen, int sengo,
                                                                             int /*turnCount*/) const {
    // The side is part of the key, so one board can have separate entries for each side to move.
    const auto entry = bookDbDictionary.find(SfenUtil::Kyokumen2Sfen(kyokumen, sengo));
    if (entry == bookDbDictionary.end()) return {};

    // Callers play a book move unchecked, and take the empty move for a resignation.
    const std::vector<Te> legal = kyokumen.legalMoves(sengo);
    std::vector<BookLine> lines;
    for (const std::string& text : entry->second) {
        const BookLine line = SfenUtil::Sfen2Te(kyokumen, text, sengo);
        // Only the book move is tested. The reply in line[1] is passed on as read, and may be
        // empty.
        if (std::ranges::find(legal, line[0]) != legal.end()) lines.push_back(line);
    }
    return lines;
}

Te OpeningBookManager::playedMove(const std::vector<BookLine>& lines) {
    constexpr int choices = 2;
    // With five lines the index is 0 or 1, with a single line it is 0.
    return lines[Random::range(0, std::min(choices, static_cast<int>(lines.size())))].front();
}

Routine OpeningBookManager::Initialize() {
    // Cleared before the read, so a failed read leaves an empty book rather than the old one.
    bookDbDictionary.clear();
    const std::optional<std::string> text = co_await readTestFile(true);
    if (!text) co_return;

    const std::vector<std::string> lines = testLinesOf(*text);
    std::ranges::for_each(entriesOf(lines), store);
    co_await nextFrame();
}

void OpeningBookManager::Test() {
    startRoutine(InitializeTest());
}

Routine OpeningBookManager::InitializeTest() {
    bookDbDictionary.clear();
    std::optional<std::string> text = co_await readTestFile(false);
    if (!text) co_return;

    // These lines are copies, so the loop can append to `text` while the entries still refer to
    // them.
    const std::vector<std::string> lines = testLinesOf(*text);
    const std::vector<Entry> entries = entriesOf(lines);
    for (const Entry& entry : entries) {
        *text += dumpOf(entry);
        co_await nextFrame();
        Debug::Log(std::to_string(entry.lastIndex));
    }
    TextSave(*text);
}

bool OpeningBookManager::TextSave(const std::string& txt) {
    const auto file = Files::dataFolder() / "_DebugObject/Jouseki.txt";
    if (Files::write(file, txt + '\n')) return true;
    SystemLog::write("Cannot write " + file.string(), SystemLog::Level::Error);
    return false;
}

RoutineOf<std::optional<std::string>> OpeningBookManager::readTestFile(bool logProgress) const {
    const std::string path = streamingAssetsPath + "/bookDB_csvTest.csv";
    std::optional<std::string> text;
    // An address with a scheme is fetched over several frames; a plain path is read at once,
    // without a wait.
    if (path.find("://") == std::string::npos) {
        text = Files::read(path);
    } else {
        const auto transfer = Http::get(path);
        while (!transfer->done) {
            // A transfer knows no progress between 0 and done.
            if (logProgress) Debug::Log("aaaaaaaaaaa0");
            co_await nextFrame();
        }
        // A failed transfer leaves `text` unset, so both ways of reading report failure through
        // the one check below.
        if (transfer->error.empty()) text = transfer->text;
    }
    if (!text) SystemLog::write("Cannot read " + path, SystemLog::Level::Error);
    co_return text;
}
