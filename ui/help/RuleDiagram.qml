import QtQuick

// The picture of one rule page, counted from 0.
Diagram {
    required property int page
    readonly property var shown: pictures[page]
    readonly property var stand: [5, 4]
    readonly property var pictures: [
        // Taking turns
        { rows: [".g.k.", ".p...", ".....", "...P.", ".G.K."], moves: [[[3, 3], [3, 2]], [[1, 1], [1, 2]]] },
        // Capturing
        { rows: ["....k", "..s..", ".....", ".....", "..R.."], moves: [[[2, 4], [2, 1]]] },
        // Dropping
        { rows: ["...k.", ".....", ".....", ".....", "....."], hand: "S", moves: [[stand, [2, 2]]] },
        // Check
        { rows: ["..k..", ".....", ".....", ".....", "..R.."], checks: [[[2, 4], [2, 0]]] },
        // Checkmate
        { rows: ["..k..", "..G..", "..P..", ".....", "....."], crosses: [[1, 0], [3, 0], [1, 1], [3, 1]] },
        // Two pawns on a file
        { rows: ["....k", ".....", ".....", ".P...", "....."], hand: "P", fouls: [[stand, [1, 1]]] },
        // Mate by a dropped pawn
        { rows: ["...nk", ".....", "...G.", ".....", "....."], hand: "P", fouls: [[stand, [4, 1]]] },
        // Ignoring a check
        { rows: ["...r.", ".....", ".....", ".P...", "...K."], checks: [[[3, 0], [3, 4]]], fouls: [[[1, 3], [1, 2]]] },
        // Moves that a piece does not have
        { rows: [".....", ".....", "P.S..", ".....", "R...."], fouls: [[[2, 2], [3, 2]], [[0, 4], [0, 0]]] },
        // Moving twice
        { rows: ["...k.", ".....", ".....", ".P.S.", "....."], moves: [[[1, 3], [1, 2]]], fouls: [[[3, 3], [3, 2]]] },
        // Pieces that could never move again
        { rows: ["P.L..", "....N", ".....", ".....", "....."], crosses: [[0, 0], [2, 0], [4, 1]] }
    ]

    rows: shown.rows
    hand: shown.hand || ""
    moves: shown.moves || []
    fouls: shown.fouls || []
    checks: shown.checks || []
    crosses: shown.crosses || []
}
