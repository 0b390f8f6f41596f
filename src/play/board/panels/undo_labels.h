#pragma once

#include "runtime/ui/dialog.h"
#include "util/ui/dismiss_button.h"

/// The undo tickets held, the cover of the undo button, and the question whether to spend a ticket.
class UndoLabels {
public:
    /// `offerTicket` is the ticket button; `spendTicket` is the question's yes.
    UndoLabels(Bindable& screen, Action offerTicket, Action spendTicket);

    /// `mattaNum` is how many undos a video may still buy.
    void MattaTextSet(int mattaNum);

    Dialog mattaHaveDialog;

private:
    Label mattaHaveNumText{mattaHaveDialog, "mattaHaveNumText"};
    Button spend;
    DismissButton close{mattaHaveDialog};
    Label mattaNumText;
    Panel mattaButtonGuard;
    Button mattaHaveButton;
};
