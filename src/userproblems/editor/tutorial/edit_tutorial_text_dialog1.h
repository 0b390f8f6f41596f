#pragma once

#include "prompts/help/guidance_dialog.h"

/// The pages of the editor's tutorial, which grows a mate in one into a mate in five. What a marker points at, and
/// what happens on the board between two groups of pages, is up to `EditorTutorial`.
class EditTutorialTextDialog1 : public GuidanceDialog {
public:
    static inline Weak<EditTutorialTextDialog1> instance;

    EditTutorialTextDialog1();

protected:
    void onWake() override { instance = this; }
    void onPageTurned() override;
};
