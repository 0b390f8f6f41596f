#pragma once

#include "play/lessons/joseki_learn.h"
#include "play/replay/record_set_up.h"
#include "runtime/run_modes.h"

/// Chooses the lesson to play. Developers may also fetch a game to play as one.
class JosekiLearnSetUpManager : public RecordSetUp {
public:
    JosekiLearnSetUpManager() : RecordSetUp({SceneName::JosekiLearn, JosekiLearn::kifuData, JosekiLearn::id}) {
        for (Widget* tool : std::initializer_list<Widget*>{&idInputField, &load, &dataText, &miningBatch}) {
            tool->setVisible(RunModes::debug);
        }
    }
};
