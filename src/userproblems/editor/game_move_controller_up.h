#pragma once

#include <span>
#include <vector>

#include "play/board/game_move_controller.h"

/// A board with the freedoms that composing needs: any piece of either side goes to any square that holds no king,
/// both hands can drop, nothing asks about promotion, and a move neither passes the turn nor ends the game for want
/// of a reply. The side to move only decides whose hand a captured piece goes to.
class GameMoveControllerUP : public GameMoveController {
public:
    void SelectNode(PanelNode& p) override;
    void InsertKoma(PanelNode& insertK) override;
    void Move(Te te) override;
    /// Takes one move back.
    void Matta() override;

protected:
    void setUp() override;
    void MoveFinish(const Te& te) override;
    void passTurn() override {}
    int moverOf(const Te& te) const override;

    // Stepping through a record, with no redraw. A step answers false when there is none to take.

    /// Also false when the position has been edited so that the record's next move no longer fits it.
    bool NextTurn(std::span<const Te> kifu);
    /// Returns to the position before the last logged move. Edits made since are undone with it.
    bool BackTurn();
    void SkipToTurn(std::span<const Te> kifu, int targetTurn);

private:
    struct Snapshot {
        Kyokumen kyokumen;
        int sengo = 0;
    };

    Te dropOn(const PanelNode& target);
    Te boardMoveTo(const PanelNode& target) const;

    /// The position before each move of the log. Pieces are also edited between moves, so that playing a move
    /// backwards could make or lose one.
    std::vector<Snapshot> history;
};
