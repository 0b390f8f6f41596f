/*
 * Lets a test play on a board screen as a person would, by tapping squares, hands and buttons, and
 * read back what the screen shows. Squares go in and come out as two-digit numbers, so moves and
 * expectations are written alike. A derived fixture must set the screen pointer before it uses the
 * helpers that work on the screen.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/book/sfen_util.h"
#include "engine/core/kyokumen_util.h"
#include "play/board/game_move_controller.h"
#include "tests/support/widget_path.h"
#include "tests/support/world_test.h"

/// Plays on a board screen by taps. Squares are written as 76: file, then rank.
template <class Screen>
class BoardTest : public WorldTest {
protected:
    PanelNode& node(int square) const {
        // 76 splits into file 76 / 10 = 7 and rank 76 % 10 = 6.
        return screen->board.square(KyokumenUtil::ConvertPos(square / 10, square % 10));
    }
    void tap(int square) const { click(node(square)); }
    void press(const std::string& path) const { click(widget(path)); }

    /// Waits for the slide as well.
    void move(int from, int to) const {
        tap(from);
        tap(to);
        while (screen->animating) step();
    }
    void drop(KOMAINF kind, int to) const {
        // Takes the piece from the hand of the side to move. Unlike move, this returns without
        // waiting for a slide.
        click(screen->board.hand(screen->sideToMove(), kind));
        tap(to);
    }

    std::vector<int> targets() const {
        std::vector<int> squares;
        for (const PanelNode* square : screen->board.nodes()) {
            if (square->goAble()) squares.push_back(std::stoi(KyokumenUtil::squareDigits(square->pos())));
        }
        // Sorted so that expectations do not depend on the order of the nodes.
        std::ranges::sort(squares);
        return squares;
    }

    /// The squares that the board marks as those of the last move.
    std::vector<int> marked() const {
        std::vector<int> squares;
        for (const PanelNode* square : screen->board.nodes()) {
            // Nodes that are no square of the board are left out before their digits are asked
            // for.
            if (square->pos().onBoard() && property(*square, "lastMove") == true) {
                squares.push_back(std::stoi(KyokumenUtil::squareDigits(square->pos())));
            }
        }
        std::ranges::sort(squares);
        return squares;
    }

    Widget& widget(const std::string& path) const { return widgetAt(*screen, path); }
    bool shows(const std::string& path) const { return widget(path).visible(); }
    std::string text(const std::string& path) const { return textAt(*screen, path); }

    static nlohmann::json property(const Bindable& owner, const std::string& name) {
        for (const PropertyBase* candidate : owner.properties()) {
            if (candidate->name() == name) return candidate->toJson();
        }
        // A misspelt name fails the test but does not stop it; the caller goes on with a null
        // value.
        ADD_FAILURE() << "no property " << name;
        return {};
    }
    std::string sfen() const { return property(screen->board, "sfen"); }

    // Not owned here: the screen belongs to the World, and clearing that leaves this pointer
    // dangling until it is set again.
    Screen* screen = nullptr;
};
