/*
 * Owns the built-in problems and hands out views of them. Construction reads the asset, moves the
 * tables in and takes one view per difficulty. Later the caller sets `currentDifficulty` and calls
 * `DifficulteChange`, which moves `stageData` to the matching table.
 */
#include "catalogue/stage_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/files.h"
#include "runtime/log.h"

namespace {

constexpr char tutorialGame[] =
    "7776FU5142OU6766FU7162GI8877KA4232OU7968GI7374FU6867GI7475FU7675FU6152KI6958KI5354FU4746FU3334FU5847KI6253GI"
    "2858HI2233KA5948OU3222OU3938GI4344FU2726FU3132GI3827GI8173KE4938KI7385KE7795KA8384FU4839OU9394FU9568KA5243KI"
    "8786FU8597NK9997KY8485FU8685FU8285HI0086FU8575HI0076FU7574HI8977KE0087FU7765KE5364GI5756FU8788TO5655FU5455FU"
    "0053KE6453GI6553NK4353KI5855HI5354KI5575HI7475HI7675FU0089HI0049GI8969RY6857KA6967RY5748KA6797RY0071HI9799RY"
    "7191RY0076FU7574FU9495FU7473TO0055KE4757KI7677TO7362TO7776TO6251TO3351KA0052FU5133KA0056KY7686TO9182RY8676TO"
    "5655KY5455KI0053KE0056FU5341NK5657TO4857KA0056FU5748KA3241GI8271RY5657TO7141RY0056FU0031GI2212OU4132RY0022KY"
    "3122NG3322KA0031KI9949RY3949OU5748TO3848KI5546KI3221RY";

ProblemTables readShippedProblems() {
    const auto file = Files::asset(ProblemFile::assetName);
    // A file that cannot be read becomes empty text, which fails the header check, so missing and
    // damaged files both end in the error below.
    if (auto tables = ProblemFile::parse(Files::read(file).value_or(""))) return std::move(*tables);
    SystemLog::write("Cannot read the problems in " + file.string(), SystemLog::Level::Error);
    return {};
}

bool isKnown(Difficulty difficulty) {
    return std::ranges::find(allDifficulties, difficulty) != allDifficulties.end();
}

}  // namespace

StageManager::StageManager() : StageManager(readShippedProblems()) {}

// `tables` is declared first in the class and so is filled before the views are taken. Declared
// after them, it would not exist yet when `GetStageDirect` reads it.
StageManager::StageManager(ProblemTables problems)
    : tables(std::move(problems)),
      stageDataEasy(GetStageDirect(Difficulty::Easy)),
      stageDataNormal(GetStageDirect(Difficulty::Normal)),
      stageDataHard(GetStageDirect(Difficulty::Hard)),
      stageDataMaster(GetStageDirect(Difficulty::Master)) {}

void StageManager::DifficulteChange() {
    // With an unknown value the previous view stays, whereas `GetStageDirect` alone would fall
    // back to Easy.
    if (isKnown(currentDifficulty)) stageData = GetStageDirect(currentDifficulty);
}

// The view does not own its entries, so it must not outlive this manager.
StageManager::Table StageManager::GetStageDirect(Difficulty dif) const {
    return tables[static_cast<std::size_t>(isKnown(dif) ? dif : Difficulty::Easy)];
}

TumeshogiData StageManager::GetTutorialTumeshogiData() {
    // 104 moves come first, an even number, so the side that opened the game is the one to move.
    return {.id = 130015, .startTurn = 104, .te_num = 3, .kifu = tutorialGame};
}
