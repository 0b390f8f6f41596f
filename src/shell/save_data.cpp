/*
 * Works out the star total, the key word of a difficulty and the two store addresses.
 */
#include "shell/save_data.h"

#include "catalogue/difficulty.h"
#include "runtime/settings.h"
#include "shell/stage_progress.h"

namespace {
// Built at each call, so the fallback link is read from the settings then and not at static
// initialisation.
Saved<std::string> conductUrl() {
    return Saved<std::string>("ConductURLSave", Settings::text("links.promotedApp"));
}
}  // namespace

std::string SaveData::DifficultString() {
    // These words are part of saved keys, as in `BestScoreSaveOne`; changing one would lose sight
    // of its scores.
    switch (currentDifficulty) {
        case Difficulty::Easy:
            return "One";
        case Difficulty::Normal:
            return "Three";
        case Difficulty::Hard:
            return "Five";
        case Difficulty::Master:
            return "Master";
    }
    return {};
}

int SaveData::StarSum() {
    int stars = 0;
    for (const Difficulty difficulty : allDifficulties) {
        const int star = StageProgress::DifficultGetStarArray.at(static_cast<std::size_t>(difficulty));
        // Four clears at 3 stars each, for instance, add 12.
        stars = saturatingAdd(stars, StageProgress::StageClear(difficulty) * star);
    }
    return stars;
}

std::string SaveData::ConductURL() {
    return conductUrl();
}

void SaveData::setConductURL(const std::string& url) {
    conductUrl() = url;
}

std::string SaveData::MarketURL() {
    return Settings::text("links.store");
}
