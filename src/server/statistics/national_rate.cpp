#include "server/statistics/national_rate.h"

#include <array>
#include <cmath>

#include "runtime/log.h"
#include "server/statistics/statistics_services.h"

using namespace Quill::WebService;

namespace NationalRate {
namespace {

constexpr std::array<const char*, allDifficulties.size()> winRateTables{"tbl_win_rate_1", "tbl_win_rate_3",
                                                                        "tbl_win_rate_5", "tbl_win_rate_7"};

}  // namespace

void report(Difficulty difficulty, int stage, bool solved, Label& label) {
    const auto show = [&label](const LoadShogiHistoryCommon* reply) {
        const WinRateRow* row = LoadShogiHistoryCommon::firstRow(reply);
        if (!row || !row->avgScore || !row->failureRate) return;
        label.text = readOut(*row->avgScore, *row->failureRate);
        Debug::Log("全国の正答率は" + label.text.get() + " 日付:" + row->insertDatetime.format());
    };
    const int index = static_cast<int>(difficulty);
    const std::string table = winRateTables.at(index);
    LoadShogiHistoryCommonService::LoadLoadShogiHistoryCommonUser(stage, table, label.guarded(show));
    LoadShogiHistoryCommonService::InsertWinRate(index, table, stage, solved ? 0 : 1);
}

std::string readOut(int plays, int failures) {
    if (plays == 0) return failures == 0 ? "0 %" : "-";
    const auto total = static_cast<float>(plays);
    const float rate = std::trunc((total - static_cast<float>(failures)) / total * 100);
    return rate >= 0 && rate <= 100 ? std::to_string(static_cast<int>(rate)) + " %" : "-";
}

}  // namespace NationalRate
