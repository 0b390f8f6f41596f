/*
 * Reads the recorded games at start, and on request analyses them one by one, appending each
 * result to a CSV file. `Run` drives the work as a routine and `TextSave` does the writing,
 * counting and display, so that progress shows while the batch runs.
 */
#include "engine/devtools/checkmate_analyze_tester.h"

#include <sstream>
#include <system_error>

#include "engine/devtools/checkmate_analyzer.h"
#include "runtime/files.h"
#include "runtime/log.h"

std::filesystem::path CheckmateAnalyzeTester::outputFile() {
    return Files::dataFolder() / "_DebugObject/NewStageData.csv";
}

std::string CheckmateAnalyzeTester::resultLine(std::string_view kifu) {
    const std::string text = CheckmateAnalyzer::AnalyzeKifuData(kifu);
    // The placeholder gives a game without mates its line too, so output lines stay in step with
    // the games.
    return text.empty() ? "None" : text;
}

void CheckmateAnalyzeTester::onStart() {
    // A file that cannot be removed cannot be written either, and that is reported.
    std::error_code ignored;
    // `TextSave` only appends, so results of an earlier run would otherwise stay in front of the
    // new ones.
    std::filesystem::remove(outputFile(), ignored);

    std::istringstream records(Files::read(Files::asset(recordsAsset)).value_or(""));
    // Extraction splits at white space, which skips blank lines; an asset that cannot be read
    // counts as no games.
    for (std::string kifu; records >> kifu;) kifuStrings.push_back(kifu);
    showProgress();
}

void CheckmateAnalyzeTester::Test() {
    startRoutine(Run());
}

Routine CheckmateAnalyzeTester::Run() {
    for (std::size_t index = 0; index < kifuStrings.size(); ++index) {
        // The first failed write ends the batch, and its message stays in `status`.
        if (!TextSave(resultLine(kifuStrings[index]))) co_return;
        co_await nextFrame();
    }
}

bool CheckmateAnalyzeTester::TextSave(const std::string& txt) {
    constexpr int linesPerLog = 10;
    if (!Files::append(outputFile(), txt + '\n')) {
        status.text = "Cannot write " + outputFile().string();
        SystemLog::write(status.text.get(), SystemLog::Level::Error);
        return false;
    }
    if (++count % linesPerLog == 0) Debug::Log("count " + std::to_string(count));
    showProgress();
    return true;
}

void CheckmateAnalyzeTester::showProgress() {
    status.text = std::to_string(count) + " / " + std::to_string(kifuStrings.size());
}
