/*
 * Marks the one move the tutorial waits for. `expect` raises its piece, `dimBoard` turns the
 * filter on, and `placePointer` follows the dialog's marker count until `release` clears it all.
 */
#include "play/problem/tutorial_guide.h"

TutorialGuide::TutorialGuide(BoardView& view, GuidanceDialog& dialog) : board(view), tutorialTextDialog(dialog) {
    board.alwaysSpotlight = true;
}

void TutorialGuide::explain(Action then) {
    tutorialTextDialog.finishAction = std::move(then);
    tutorialTextDialog.Open();
}

void TutorialGuide::expect(const Te& te, int side) {
    release();
    tutorialMarkNode = &board.origin(te, side);
    tutorialMarkNode->raised = true;
    destination = te._to.onBoard() ? &board.square(te._to) : nullptr;
}

void TutorialGuide::release() {
    // The filter goes off first, so that `placePointer` takes the pointer off both nodes before
    // they are forgotten.
    board.tutorialFilter = false;
    placePointer();
    if (tutorialMarkNode) tutorialMarkNode->raised = false;
    tutorialMarkNode = destination = nullptr;
}

void TutorialGuide::TutotialJudge(int plus, bool reverse) {
    // On the mating move a reversed step of +1 counts as -1.
    const bool flip = reverse && tutorialTextDialog.tutorialCount == TutorialTextDialog::matingMoveCount;
    tutorialTextDialog.MarkerObjectUpdate(flip ? -plus : plus);
}

void TutorialGuide::placePointer() {
    // Each move has three markers: on its piece, on its destination, and none once it has been played.
    enum Marker { onPiece, onDestination, markersPerMove = 3 };
    if (!tutorialMarkNode) return;
    // A count of 7 leaves 1, which puts the pointer on the destination.
    const int marker = tutorialTextDialog.markerCount % markersPerMove;
    tutorialMarkNode->TutorialMarkChenge(board.tutorialFilter && marker == onPiece);
    if (destination) destination->TutorialMarkChenge(board.tutorialFilter && marker == onDestination);
}
