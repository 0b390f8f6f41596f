#pragma once

#include "runtime/ui/widgets.h"
#include "shell/handover.h"

/// For developers: leaves for the built-in problem after or before the one last opened, if there is one.
class DebugStageButtons {
public:
    explicit DebugStageButtons(Bindable& panel)
        : next(panel, "DebugNextStageButton", [] { step(1); }), back(panel, "DebugBackStageButton", [] { step(-1); }) {}

private:
    static void step(int stages) {
        constexpr float fadeSeconds = 0.05f;
        ProblemHandover::openStage(ProblemHandover::StageNumber + stages, fadeSeconds);
    }

    Button next;
    Button back;
};
