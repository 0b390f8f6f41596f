/*
 * Turns game records into comma-separated rows of mate data, in two ways. Typed ids are fetched
 * through the set-up screen one at a time: each success appends a row and asks for the next, with
 * `debugInt` and `debugCount` carrying the chain from reply to reply. The sample records are
 * worked through in a coroutine and written to a file. Both ways build their rows with `rowOf`.
 */
#include "play/replay/mining_batch.h"

#include "catalogue/stage_data.h"
#include "engine/core/kifu_check.h"
#include "engine/devtools/checkmate_filter.h"
#include "play/replay/record_set_up.h"
#include "runtime/files.h"
#include "runtime/log.h"
#include "runtime/text_fields.h"

namespace {

constexpr std::string_view header =
    "id, checkmateCount,\tcheckmateDepth, startMoveCount, aiLevel, playTime, moveCount, playerTurn, playerResult, "
    "handTypeCount, \n";

enum class IdColumn { With, Without };

/// Empty for a game with no usable mate.
std::string rowOf(const KifuData& game, IdColumn idColumn) {
    // Every value, the last one too, is followed by a comma and a space, as in `header`: 3 and 5
    // give "3, 5, ". The line break is left to the caller.
    std::string row;
    for (const auto& mate : CheckmateFilter::Extract(game, false)) {
        if (idColumn == IdColumn::With) row += std::to_string(mate.gameID) + ", ";
        for (const int value :
             {mate.checkmateCount, mate.checkmateDepth, mate.startMoveCount, mate.aiLevel, mate.playTime,
              mate.moveCount, mate.playerTurn, mate.playerResult, mate.handTypeCount}) {
            row += std::to_string(value) + ", ";
        }
    }
    return row;
}

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

std::filesystem::path MiningBatch::logFile() {
    return Files::dataFolder() / "_DebugObject/LogData.csv";
}

MiningBatch::MiningBatch(RecordSetUp& screen) : Panel(screen, "miningBatch", hidden), screen_(screen) {}

void MiningBatch::LoadDataDebug() {
    debugInt.clear();
    debugCount = 0;
    debugLoadString.clear();
    rowsText.text = "";

    const std::string ids = withoutLineBreaks(screen_.idInputField.text);
    screen_.idInputField.text = ids;
    for (const std::string_view piece : TextFields::split(ids, KifuData::dataSplit)) {
        if (piece.empty()) continue;
        const std::optional<int> id = TextFields::toInt(piece);
        // One piece that is no number calls off the batch before the first request, whereas empty
        // pieces, as in "5,,7", are passed over.
        if (!id) return;
        debugInt.push_back(*id);
    }
    requestNext();
}

void MiningBatch::requestNext() {
    // The button rests while a request is open, so that two chains cannot write into one text.
    mineIds.enabled = debugCount >= std::ssize(debugInt);
    // With no id left, or none typed, the chain ends here and the button is already enabled again.
    if (mineIds.enabled) return;
    // `debugCount` still points at the failed id, so the test above has left the button off and it
    // must be switched on by hand. The rows gathered so far stay.
    const auto failed = [this](int code) {
        mineIds.enabled = true;
        screen_.LoadFailure(code);
    };
    screen_.LoadData(
        debugInt[debugCount], [this](const KifuData& data) { LoadSuccessDebug(data); }, failed);
}

void MiningBatch::LoadSuccessDebug(const KifuData& data) {
    // Shows the notice without going through `LoadSuccess`, so a mined record is not handed over
    // to the board screen.
    screen_.showLoaded();
    // A game without a usable mate still adds its line break. As these rows carry no id, this
    // keeps the nth line with the nth id typed.
    debugLoadString += rowOf(data, IdColumn::Without) + '\n';
    rowsText.text = debugLoadString;
    ++debugCount;
    requestNext();
}

void MiningBatch::CreateTest() {
    screen_.startRoutine(CreateCyecle());
}

Routine MiningBatch::CreateCyecle() {
    const std::vector<KifuData> games = StageData::KifuStageData();
    std::string text(header);
    for (std::size_t index = 0; index < games.size(); ++index) {
        text += rowOf(games[index], IdColumn::With);
        const std::string fault = KifuCheck::AllPossibleCheck(games[index].kifu);
        if (!fault.empty()) text += "棋譜に問題あり" + fault;
        text += '\n';
        Debug::Log(std::to_string(index + 1) + "Count");
        // Gives the screen a frame between records, which would otherwise all be checked in one
        // go.
        co_await nextFrame();
    }
    const bool written = TextSave(text);
    rowsText.text = (written ? text : "Cannot write ") + logFile().string();
    if (written) Debug::Log("終わった！！");
}

bool MiningBatch::TextSave(const std::string& txt) {
    if (Files::write(logFile(), txt + '\n')) return true;
    SystemLog::write("Cannot write " + logFile().string(), SystemLog::Level::Error);
    return false;
}
