/*
 * Copies a table of rows into the static settings that other classes read. A row is known by its
 * position alone, so a missing row must still hold its place as an empty entry, or the rows after
 * it would be misread. The `apply` methods say which setting belongs to which field, while
 * `numbers` and `texts` walk the fields and the targets in step.
 */
#include "server/settings/settings_table.h"

#include <array>
#include <tuple>

#include "shell/save_data.h"

namespace {

/// Stands for a field that sets nothing.
constexpr auto& skip = std::ignore;

/// A setting that a row without the number sets to 0.
struct ZeroWhenAbsent {
    const Saved<int>& setting;
};

// An absent number keeps the old value. `Target` is often const, since the saved settings are
// const objects that still accept an assignment.
template <class Target>
void store(Target& target, Wire::Number value) {
    if (value) target = *value;
}

void store(const ZeroWhenAbsent& target, Wire::Number value) {
    target.setting = value.value_or(0);
}

}  // namespace

// Null both for an index past the end and for an empty entry, so callers need one test. The
// pointer leads into `rows_` and lasts no longer than the table.
const SettingsTable::Row* SettingsTable::row(std::size_t index) const {
    return index < rows_.size() && rows_[index] ? &*rows_[index] : nullptr;
}

template <class... Targets>
void SettingsTable::numbers(std::size_t index, Targets&... targets) const {
    static constexpr std::array fields{&Row::int01, &Row::int02, &Row::int03, &Row::int04};
    static_assert(sizeof...(Targets) <= fields.size());
    auto field = fields.begin();
    // The comma fold runs from left to right and `field++` advances once per target, so the n-th
    // target meets the n-th field. For row 1, `int02` goes to `skip` and is dropped, and
    // `ServerPercentAdMobBannerJP` gets `int03`.
    if (const Row* source = row(index)) (store(targets, source->**field++), ...);
}

// Unlike the numbers, texts have no test for absence here: a row that exists assigns to every
// target, and a missing row leaves them all.
template <class... Targets>
void SettingsTable::texts(std::size_t index, Targets&... targets) const {
    static constexpr std::array fields{&Row::string01, &Row::string02, &Row::string03, &Row::string04, &Row::string05,
                                       &Row::string06, &Row::string07, &Row::string08, &Row::string09};
    static_assert(sizeof...(Targets) <= fields.size());
    auto field = fields.begin();
    if (const Row* source = row(index)) ((targets = source->**field++), ...);
}

void SettingsTable::applyAdvertising() const {
    // These must be const. For a non-const object the generic `store` would be the better match,
    // and its plain assignment does not compile for a struct that holds a reference.
    const ZeroWhenAbsent nendInterstitial{ServerPercentNendInterstitialNotJP}, nendBanner{ServerPercentNendBannerNotJP};
    numbers(0, ServerActiveInterstitialJP, ServerCountInterstitialStage, ServerCountInterstitial,
            ServerPercentNendInterstitialJP);
    numbers(1, ServerActiveBannerJP, skip, ServerPercentAdMobBannerJP, ServerPercentNendBannerJP);
    numbers(2, ServerActiveInterstitialNotJP, ServerCountInterstitialNotJP, ServerPercentAdMobInterstitialNotJP,
            nendInterstitial);
    numbers(3, ServerActiveBannerNotJP, skip, ServerPercentAdMobBannerNotJP, nendBanner);
}

void SettingsTable::applyTheRest() const {
    applyReviews();
    applyVideos();
    applyPrompts();
    applyLinks();
    numbers(17, ResultIntersititialFirstNum);
    numbers(21, ServerDivineCoolTime, ServerDivineDayLimit);
    numbers(24, SaveData::PriceHint, SaveData::HintOnePlay, SaveData::SaleHint);
}

void SettingsTable::applyReviews() const {
    numbers(4, ServerReviewActiveJP, ServerReviewFirstCountJP, ServerReviewSecoundCountJP);
    texts(6, ServerReviewFirstTextJP, ServerReviewFirstUpperTextJP, ServerReviewFirstDownerTextJP,
          ServerReviewSecondTextJP, ServerReviewSecondUpperTextJP, ServerReviewSecondDownerTextJP,
          ServerReviewThirdTextJP, ServerReviewThirdUpperTextJP, ServerReviewThirdDownerTextJP);
    texts(8, ServerReviewFirstUpperURLJP, ServerReviewFirstDownerURLJP, ServerReviewSecondUpperURLJP,
          ServerReviewSecondDownerURLJP, ServerReviewThirdUpperURLJP, ServerReviewThirdDownerURLJP);

    numbers(5, ServerReviewActiveNotJP, ServerReviewFirstCountNotJP, ServerReviewSecoundCountNotJP);
    texts(7, ServerReviewFirstTextNotJP, ServerReviewFirstUpperTextNotJP, ServerReviewFirstDownerTextNotJP,
          ServerReviewSecondTextNotJP, ServerReviewSecondUpperTextNotJP, ServerReviewSecondDownerTextNotJP,
          ServerReviewThirdTextNotJP, ServerReviewThirdUpperTextNotJP, ServerReviewThirdDownerTextNotJP);
    texts(9, ServerReviewFirstUpperURLNotJP, ServerReviewFirstDownerURLNotJP, ServerReviewSecondUpperURLNotJP,
          ServerReviewSecondDownerURLNotJP, ServerReviewThirdUpperURLNotJP, ServerReviewThirdDownerURLNotJP);
}

void SettingsTable::applyVideos() const {
    // Read before `numbers` overwrites the setting. With 3 saved and 5 in the row, the allowance
    // becomes 5; at the next start 5 meets 5, and a partly used allowance is kept.
    const int oldLimit = ServerVideoCountLimitLife;
    numbers(12, ServerVideoCoolTimeLife, ServerVideoCoolTimeBoost, ServerVideoCountLimitLife);
    // Only a new daily limit refills today's allowance.
    if (ServerVideoCountLimitLife != oldLimit) SaveData::LifeWatchLimit = ServerVideoCountLimitLife;

    numbers(13, ServerVantageAds1, ServerAppLovin1, ServerAdColony1, ServerChartboost1);
    numbers(15, ServerAdfurikunPercent);
    numbers(16, ServerLoginBonusVideoSuccessPercent);
    numbers(20, ServerVantageAds2, ServerAppLovin2, ServerAdColony2, ServerChartboost2);
}

void SettingsTable::applyPrompts() const {
    numbers(11, RateDialogShowCount);
    // The first text of row 11 goes to no setting, as in rows 18, 19, 26 and 27, so `skip` keeps
    // the rest aligned.
    texts(11, skip, RateDialogTitleJP, RateDialogTitleUS, RateDialogMessageJP, RateDialogMessageUS,
          RateDialogRateButtonJP, RateDialogRateButtonUS);

    numbers(18, ServerSecondRateUseFlg, ServerSecondRateCountMax);
    texts(18, skip, secondRateMeesageString, secondRateButtonYString, secondRateButtonNoString,
          secondRateMeesageStringEN, secondRateButtonYStringEN, secondRateButtonNoStringEN);

    numbers(19, ServerAppShow, ServerAppVer, ServerAppVerLower, ServerAppForce);
    texts(19, skip, ServerAppMessage);

    numbers(25, SaveData::ConductShowCount);

    numbers(26, SaveData::UserProblemShowCount);
    texts(26, skip, userProblemJumpMeesageString, userProblemJumpButtonYString, userProblemJumpButtonNoString,
          userProblemJumpMeesageStringEN, userProblemJumpButtonYStringEN, userProblemJumpButtonNoStringEN);
}

void SettingsTable::applyLinks() const {
    texts(14, ServerTitleOpenUrl);

    numbers(22, ServerUrlButtonUse);
    texts(22, ServerButtonTitleString, ServerButtonUrlString);
    numbers(23, ServerUrlButtonUse2);
    // The address stands between the two titles here, unlike in the declarations of
    // `ExitDialogSettings`.
    texts(23, ServerButtonTitleString2, ServerButtonUrlString2, ServerButtonTitleStringEN2);

    texts(27, skip, MAIN_TEXT, HASH_TAG, APP_ANDROID_URL, APP_IOS_URL);
}
