/*
 * Runs one check from the picture to the verdict. The coroutine takes the screenshot, raises the
 * cover, turns away a defender already in check, and searches; the finding then goes to the
 * caller's hearer or straight to tell. Only a mate reaches accept, which replaces the stored
 * position and length, lists leftover pieces and raises onMateFound before the dialog opens.
 */
#include "userproblems/editor/mate_check.h"

#include <algorithm>

#include "engine/core/board_data.h"
#include "play/board/board_texts.h"
#include "runtime/log.h"
#include "userproblems/editor/composing/composing_rules.h"

using Composing::attacker;

namespace {

/// As "00:00:01.2345678", with no fraction for whole seconds.
std::string timeSpanText(std::chrono::nanoseconds span) {
    using Ticks = std::chrono::duration<long, std::ratio<1, 10'000'000>>;
    // Ticks of 100 nanoseconds give seven fraction digits: 50 ms is 500,000 ticks, printed as
    // 00:00:00.0500000.
    const std::chrono::hh_mm_ss time(std::chrono::floor<Ticks>(span));
    const auto padded = [](long value, std::size_t digits) {
        const std::string text = std::to_string(value);
        // Without the min, a value longer than digits, such as 100 hours, would wrap the unsigned
        // subtraction to a huge count.
        return std::string(digits - std::min(digits, text.size()), '0') + text;
    };
    const std::string whole = padded(time.hours().count(), 2) + ':' + padded(time.minutes().count(), 2) + ':' +
                              padded(time.seconds().count(), 2);
    const long fraction = time.subseconds().count();
    return fraction == 0 ? whole : whole + '.' + padded(fraction, time.fractional_width);
}

}  // namespace

MateCheck::MateCheck(Component& screen, CoveredSearch& cover, Bindable& debugPanel)
    : chackCompreteDialog(screen, "chackCompreteDialog", "editor/MateFound.qml"),
      cover(cover),
      screenshot(screen),
      screenshotFilter(screen, "screenshotFilter", hidden),
      outeDialog(screen, "outeDialog"),
      chackFailureDialog(screen, "chackFailureDialog"),
      chackFailureDialog2(screen, "chackFailureDialog2"),
      DebugNodeTime(debugPanel, "DebugNodeTime"),
      editDebugText(debugPanel, "editDebugText") {}

// The position is taken by value because the coroutine suspends, and a reference could outlive the
// caller's object.
Routine MateCheck::AnswerShowUpIE(Kyokumen position, Hearer found) {
    screenshotFilter.show();
    screenshot.show();
    do {
        co_await nextFrame();
    } while (screenshot.visible());
    screenshotFilter.hide();

    co_await cover.raise();
    // The public figures are references into this object, so it is cleared in place. A refused
    // check then leaves none of an earlier one behind.
    editSearchReport = {};
    if (refuse(position)) {
        // This exit comes before cover.run, so it lowers the cover itself.
        cover.lower();
        co_return;
    }

    ShortestMateSearch search(PNSSolver::composedBudget);
    search.reportTo(&editSearchReport);
    search.start(Composing::withoutSpareKing(position), attacker, nTetsume);
    if (!co_await cover.run(search)) co_return;
    DebugNodeTime.text = std::to_string(EditNodeCount) + "ノード\n" + timeSpanText(EditTimeS);
    Finding finding{position, search.verdict(), search.line()};
    found ? found(std::move(finding)) : tell(finding);
}

bool MateCheck::refuse(const Kyokumen& position) {
    if (!position.inCheck(Composing::defender)) return false;
    Debug::Log("王手がある");
    outeDialog.show();
    return true;
}

void MateCheck::tell(const Finding& finding) {
    switch (finding.verdict) {
        case ShortestMateSearch::Mate:
            return accept(finding.position, finding.line);
        case ShortestMateSearch::TooHard:
            return chackFailureDialog.show();
        case ShortestMateSearch::NoMate:
            return chackFailureDialog2.show();
    }
}

void MateCheck::accept(const Kyokumen& position, std::span<const Te> line) {
    // Length and position are stored before onMateFound, so its listeners read the new values.
    answerCount = static_cast<int>(line.size());
    EditDataChack(position);
    noUsedKomaMessege.setVisible(NoUsedHand(position, line));
    chackCompreteTesuu.text = std::to_string(answerCount) + BoardTexts::tedumeString.str();
    onMateFound();
    chackCompreteDialog.show();
}

void MateCheck::EditDataChack(const Kyokumen& position) {
    editBoardString = BoardData::write(Composing::withSpareKingInBox(position));
    editDebugText.text = editBoardString;
    Debug::Log(editBoardString);
}

bool MateCheck::NoUsedHand(Kyokumen position, std::span<const Te> answerTeList) {
    int sengo = attacker;
    // The exchange hands over the side to move and flips it, so three plies are played by sides 0,
    // 1 and 0. The position is a copy, so the caller's board stays as it was.
    for (const Te& te : answerTeList) position.Move(std::exchange(sengo, 1 - sengo), te);
    noUsedKomaImageParent.clear();
    for (int kind = FU; kind <= OU; ++kind) {
        if (const int count = position.Hand[attacker][kind]; count > 0) noUsedKomaImageParent.add(toKoma(kind), count);
    }
    return !noUsedKomaImageParent.empty();
}
