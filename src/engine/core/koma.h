#pragma once

#include <array>
#include <cstdint>

/// What a square holds. The values are stored in board data strings and the names in move strings, so both are fixed.
/// A *kind* is an unpromoted code of side 0, `FU` to `OU`; hands count kinds.
// clang-format off
enum KOMAINF : std::uint8_t {
    EMPTY = 0,
    FU = 1, KY, KE, GI, KI, KA, HI, OU,
    TO = 9, NY, NK, NG, UM = 14, RY,
    EFU = 17, EKY, EKE, EGI, EKI, EKA, EHI, EOU,
    ETO = 25, ENY, ENK, ENG, EUM = 30, ERY,
    OUT_BD = 64,   ///< The wall around the board.

    PROMOTED = 8,  ///< Added to a code to promote it.
    ENEMY = 16,    ///< Added to a code of side 0 to give it to side 1.
};
// clang-format on

/// The width of a table indexed by code. `OUT_BD` lies outside it.
inline constexpr int komaCodeCount = 32;

/// [kind]: how many of it a shogi set holds.
inline constexpr std::array<int, OU + 1> piecesInSet{0, 18, 4, 4, 4, 4, 2, 2, 2};

constexpr KOMAINF toKoma(int code) {
    return static_cast<KOMAINF>(code);
}

/// False for `EMPTY`, the wall and the codes that name nothing.
constexpr bool isPiece(int code) {
    return code > EMPTY && code <= ERY && code != ENEMY && code % ENEMY != KI + PROMOTED;
}

/// The side that owns a piece.
constexpr int sideOf(KOMAINF koma) {
    return koma > ENEMY ? 1 : 0;
}

/// The same piece as side 0 would own it.
constexpr KOMAINF withoutSide(KOMAINF koma) {
    return toKoma(koma % ENEMY);
}

/// Gives a piece of side 0 to `sengo`.
constexpr KOMAINF withSide(int sengo, KOMAINF koma) {
    return sengo == 0 ? koma : toKoma(koma + ENEMY);
}

/// The unpromoted piece without its side.
constexpr KOMAINF kindOf(KOMAINF koma) {
    const KOMAINF piece = withoutSide(koma);
    return piece > OU ? toKoma(piece - PROMOTED) : piece;
}

/// The promoted face of a piece; a king or a promoted piece stays as it is.
constexpr KOMAINF promotedForm(KOMAINF koma) {
    return withoutSide(koma) < OU ? toKoma(koma + PROMOTED) : koma;
}
