/*
 * Posts the outcome of a play and, without waiting for that, reads the problem's rate from the
 * table of its difficulty. The two replies may come in either order, and a shared counter decides
 * whether a second read is due. `readOut` turns the figures into the label's text.
 */
#include "server/statistics/national_rate.h"

#include <array>
#include <cmath>
#include <memory>

#include "runtime/log.h"
#include "server/statistics/statistics_services.h"

using namespace Quill::WebService;

namespace NationalRate {
namespace {

// Follows the index of the difficulties, by which `report` picks a name; `at` throws for an index
// outside the list.
constexpr std::array<const char*, allDifficulties.size()> winRateTables{"tbl_win_rate_1", "tbl_win_rate_3",
                                                                        "tbl_win_rate_5", "tbl_win_rate_7"};

void show(const LoadShogiHistoryCommon* reply, Label& label) {
    const WinRateRow* row = LoadShogiHistoryCommon::firstRow(reply);
    if (!row || !row->avgScore || !row->failureRate) return;
    label.text = readOut(*row->avgScore, *row->failureRate);
    Debug::Log("全国の正答率は" + label.text.get() + " 日付:" + row->insertDatetime.format());
}

}  // namespace

void report(Difficulty difficulty, int stage, bool solved, Label& label) {
    using Statistics = LoadShogiHistoryCommonService;
    const int index = static_cast<int>(difficulty);
    const std::string table = winRateTables.at(index);
    const auto showRate = label.guarded([&label](const LoadShogiHistoryCommon* reply) { show(reply, label); });

    // A problem has no row until its first play is counted. So the rate is read again once the read has found none
    // and the post has succeeded, whichever reply comes last.
    const auto readAgainAtSecondCall = [=, calls = std::make_shared<int>()] {
        // Copies of the closure share the counter. A failed read or post does not count, so the
        // total then stays below 2 and nothing is read again.
        if (++*calls == 2) Statistics::LoadLoadShogiHistoryCommonUser(stage, table, showRate);
    };
    Statistics::LoadLoadShogiHistoryCommonUser(stage, table, [=](const LoadShogiHistoryCommon* reply) {
        showRate(reply);
        if (reply && reply->list.empty()) readAgainAtSecondCall();
    });
    Statistics::InsertWinRate(index, table, stage, solved ? 0 : 1,
                              {.success = [=](Quill::JsonOperation*) { readAgainAtSecondCall(); }});
}

std::string readOut(int plays, int failures) {
    if (plays == 0) return failures == 0 ? "0 %" : "-";
    const auto total = static_cast<float>(plays);
    const float rate = std::trunc((total - static_cast<float>(failures)) / total * 100);
    // 8 plays with 3 failures give 62.5, shown as "62 %"; 2 plays with 3 failures give -50, shown
    // as "-".
    return rate >= 0 && rate <= 100 ? std::to_string(static_cast<int>(rate)) + " %" : "-";
}

}  // namespace NationalRate
