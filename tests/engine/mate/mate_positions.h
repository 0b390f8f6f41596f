#pragma once

#include <string_view>

/// Positions for the mate searchers' tests; side 0 attacks in all of them.
namespace MatePositions {

inline constexpr std::string_view threeMatesInOne = "4k4/9/3G1G3/9/9/9/9/9/9 b G 1";
/// G*6b mates in three and is generated before G*5b, which mates at once.
inline constexpr std::string_view longerMateFirst = "4k4/9/4G4/9/9/9/9/9/9 b 2G 1";
/// A mate in three from a game, where the solver's first proof within nine plies is a mate in five.
inline constexpr std::string_view longerProofFirst =
    "l+P5S1/2G2+R3/k1+P2G1pp/p1p3p2/S8/2P2P3/P2P+r1PPP/6sK1/6GNL b N4p2l2nsg2b 1";
inline constexpr std::string_view onlyPawnDropMates = "7nk/9/7G1/9/9/9/9/9/9 b P 1";
inline constexpr std::string_view noCheck = "4k4/9/9/9/9/9/9/9/4K4 b - 1";
/// The rook mates from 1e; each pawn that the defender holds delays that by two plies.
inline constexpr std::string_view noInterposition = "7lk/7p1/9/7N1/4R4/9/9/9/9 b - 1";
inline constexpr std::string_view oneInterposition = "7lk/7p1/9/7N1/4R4/9/9/9/9 b p 1";
inline constexpr std::string_view twoInterpositions = "7lk/7p1/9/7N1/4R4/9/9/9/9 b 2p 1";
/// Few pieces on the board, but the defender holds every other one: within the node budget only the search to the
/// full bound shows that there is no mate, while the shorter bounds run out of it from 17 plies on.
inline constexpr std::string_view boxedEscape = "9/8k/6Bl1/7S1/9/9/9/9/9 b 2rb4g3s4n3l18p 1";
/// Checks without end, which no search within the node budget decides.
inline constexpr std::string_view endlessChecks = "9/9/9/9/4k4/9/9/9/9 b 2R2B4N4L4g4s18p 1";

}  // namespace MatePositions
