#pragma once

#include <string>

#include "runtime/component.h"

/// A developer's trial of how the preference store copes with many game records.
class PlayerPlefsDataTest : public Component {
public:
    PlayerPlefsDataTest();

    void TestDataSave() const;
    /// Logs the length of all the records together. One that is missing reads as this object's name.
    void TestDataLoad() const;

    int dataCount = 500;
    /// A move string of 126 moves.
    std::string dataS;
};
