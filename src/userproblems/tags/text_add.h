#pragma once

#include "runtime/ui/widgets.h"

class DefaultList;

/// The tag chooser's free entry. Its widgets belong to the chooser.
class TextAdd {
public:
    static constexpr int tagLengthMax = 20;

    explicit TextAdd(DefaultList& panel);

    /// Chooses the typed tag. A duplicate or one too many is dropped without a word.
    void TextAddButton();
    /// Drops the tag that was chosen last.
    void DeleteTagButton();
    /// Runs as the player types: empties an entry that is no allowed tag, and says why for a moment.
    void OutCharChack();

    TextField inputField;
    Panel outMassege;

private:
    DefaultList& df;
    Button add;
    Button deleteLast;
    RoutineHandle messageTimer;
};
