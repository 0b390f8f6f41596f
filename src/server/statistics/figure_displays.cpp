/*
 * Loads overall statistics and writes them into labels once the replies arrive. The loads for the
 * player and for everybody are independent, so either pair of labels may appear first or alone,
 * and each reply sets the shared captions.
 */
#include "server/statistics/figure_displays.h"

#include <cstdint>
#include <string>

#include "platform/utility.h"

using namespace Quill::WebService;

namespace {

/// These texts follow the device's country, not the language of the interface.
const char* byCountry(const char* japan, const char* elsewhere) {
    return Utility::Japanese() ? japan : elsewhere;
}

}  // namespace

void LoadCommonManager::onStart() {
    LoadCommonService::LoadLoadCommonUser(guarded([this](const LoadCommonData* reply) {
        const ShotGradesRow* row = LoadCommonData::firstRow(reply);
        if (row && row->excellent) excellentText.text = "Excellent : " + std::to_string(*row->excellent);
    }));
}

void LoadHistoryCommonManager::ServerScoreActive() {
    LoadHistoryCommonService::LoadLoadHistoryCommonUser(showIn(
        loadHistoryCommonUserAvgScoreText, loadHistoryCommonUserFailureRateText, byCountry("あなた  ", "Your  ")));
    LoadHistoryCommonService::LoadLoadHistoryCommonAll(
        showIn(loadHistoryCommonAllAvgScoreText, loadHistoryCommonAllFailureRateText, byCountry("世界  ", "World  ")));
}

// `prefix` is kept as a bare pointer until the reply, so it must be a string literal or live as
// long.
Result<LoadHistoryCommon> LoadHistoryCommonManager::showIn(Label& average, Label& success, const char* prefix) {
    return guarded([this, &average, &success, prefix](const LoadHistoryCommon* reply) {
        const OverallRow* row = LoadHistoryCommon::firstRow(reply);
        // Both figures are needed; with one missing, nothing is written or shown, captions
        // included.
        if (!row || !row->avgScore || !row->failureRate) return;
        average.text = prefix + std::to_string(*row->avgScore);
        // A failure rate of 35 gives "65 %". The 64-bit 100 keeps the subtraction from overflowing
        // for a large negative figure.
        success.text = prefix + std::to_string(std::int64_t{100} - *row->failureRate) + " %";
        AvgScoreText.text = byCountry("平均スコア", "Average");
        FailureRateText.text = byCountry("成功率", "Success Rate");
        average.show();
        success.show();
    });
}
