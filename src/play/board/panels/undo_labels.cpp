/*
 * Shows the ticket count and decides which undo controls are covered or visible. Nothing here
 * watches the counts, so `MattaTextSet` must be called after either changes.
 */
#include "play/board/panels/undo_labels.h"

#include "play/board/board_texts.h"
#include "shell/save_data.h"

UndoLabels::UndoLabels(Bindable& screen, Action offerTicket, Action spendTicket)
    : mattaHaveDialog(screen, "mattaHaveDialog", "dialogs/UndoTicketDialog.qml"),
      spend(mattaHaveDialog, "MattaHaveUse", std::move(spendTicket)),
      mattaNumText(screen, "mattaNumText"),
      mattaButtonGuard(screen, "mattaButtonGuard"),
      mattaHaveButton(screen, "mattaHaveButton", std::move(offerTicket), hidden) {}

void UndoLabels::MattaTextSet(int mattaNum) {
    const int tickets = SaveData::HitHaveKey;
    mattaNumText.text = BoardTexts::syozisuuString.str() + " " + std::to_string(tickets);
    mattaHaveNumText.text = mattaNumText.text;
    // Tickets do not lift the cover: with `mattaNum` 0 and two tickets, both cover and ticket
    // button show.
    mattaButtonGuard.setVisible(mattaNum <= 0);
    mattaHaveButton.setVisible(tickets > 0);
}
