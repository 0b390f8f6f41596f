#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/kifu_data.h"
#include "runtime/ui/widgets.h"

class RecordSetUp;

/// A developer's tool on the set-up screens: picks one mate out of each of many games, and describes it in a row.
/// It starts hidden.
class MiningBatch : public Panel {
public:
    static std::filesystem::path logFile();

    explicit MiningBatch(RecordSetUp& screen);

    /// Fetches the records whose ids are typed, with commas between, one after the other until one fails.
    void LoadDataDebug();
    void LoadSuccessDebug(const KifuData& data);

    /// Mines the sample records, one a frame, into `logFile`.
    void CreateTest();
    /// A failure is logged as well.
    static bool TextSave(const std::string& txt);

    /// The rows of the fetched records.
    std::string debugLoadString;
    std::vector<int> debugInt;
    /// The index of the fetched record in work.
    int debugCount = 0;

private:
    void requestNext();
    Routine CreateCyecle();

    RecordSetUp& screen_;
    Button mineIds{*this, "LoadDataDebug", [this] { LoadDataDebug(); }};
    Button mineSamples{*this, "CreateTest", [this] { CreateTest(); }};
    Label rowsText{*this, "rowsText"};
};
