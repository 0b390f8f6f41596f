#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/component.h"
#include "runtime/routine.h"
#include "runtime/ui/widgets.h"

/// The development scene that runs `CheckmateAnalyzer` over many games, one a frame, and writes a line for each.
class CheckmateAnalyzeTester : public Component {
public:
    /// The shipped games, one move string a line.
    static constexpr std::string_view recordsAsset = "analyzer_games.txt";
    static std::filesystem::path outputFile();

    /// The analysis of a game, or "None".
    static std::string resultLine(std::string_view kifu);

    void Test();
    /// Appends a line to the output file. False, after reporting it, when the file cannot be written.
    bool TextSave(const std::string& txt);

    std::vector<std::string> kifuStrings;
    int count = 0;  ///< Lines written.

protected:
    void onStart() override;

private:
    Routine Run();
    void showProgress();

    Button testButton{*this, "Test", [this] { Test(); }};
    Label status{*this, "status"};
};
