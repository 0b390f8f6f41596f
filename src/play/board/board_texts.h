#pragma once

#include "shell/language.h"

/// The texts that the board screens put together.
namespace BoardTexts {

inline constexpr LocalizedText playerNameString{"プレイヤー", "Player", "玩家"};
inline constexpr LocalizedText aiteString{"対戦相手", "Opponent", "對戰對方"};
inline constexpr LocalizedText senteString{"先手", "Black", "红方"};
inline constexpr LocalizedText goteString{"後手", "White", "黑方"};
inline constexpr LocalizedText tuminasiString{"詰みはありません", "There is no checkmate.", "没有配偶"};
/// The search ran out of budget before it could tell.
inline constexpr LocalizedText yomikirenaiString{"読み切れませんでした", "Too hard to tell", "无法判断"};
/// The move counter; "%1" stands for the number of moves played.
inline constexpr LocalizedText turnString{"ターン:%1", "Turn:%1", "第%1手"};
/// Follows the number of moves that the evaluation graph shows.
inline constexpr LocalizedText graphMovesString{"ターン", " moves", "步"};
inline constexpr LocalizedText syozisuuString{"所持数", "The number of possession", "拥有的数量"};

// How a game ended. The name of a side stands between the first two, and before the next two.

inline constexpr LocalizedText ten1String{"四回同じ局面が現れたので千日手です\n",
                                          "The same position appeared four times.\n", "同一局面出现了四次。\n"};
inline constexpr LocalizedText ten2String{"は王手をかけていたので反則負けです", " loses for giving perpetual check.",
                                          "连续将军，犯规判负"};
inline constexpr LocalizedText touryouString{"が投了しました", " resignation.", "认输了"};
inline constexpr LocalizedText katiString{"の勝ちです", " win.", "方的胜利"};
inline constexpr LocalizedText tenhikiString{"四回同じ局面が現れました。\n千日手が成立し、引き分けです",
                                             "The same aspect appeared four times. Draw by repetition of moves.",
                                             "同样的方面出现了四次。 通过重复的动作画。"};
inline constexpr LocalizedText hikiwakeString{"手を超えたため、引き分けです",
                                              "It is a draw because it exceeded the regulation number.",
                                              "这是一个抽奖，因为它超过了规定号码。"};

// The problem screens.

inline constexpr LocalizedText tedumeString{"手詰め", " move mate", "手诘"};
inline constexpr LocalizedText tyutoString{"チュートリアル", "Tutorial", "教程"};
inline constexpr LocalizedText hayatumeString{"早詰将棋", "Challenge", "早诘将棋"};
inline constexpr LocalizedText seikaiString{"正解", "Answer", "正確答案"};
inline constexpr LocalizedText byouString{"秒", "Seconds", "秒"};
/// A problem's move counter; "%1" stands for the number of the move.
inline constexpr LocalizedText temeString{"%1手目", "%1move", "第%1手"};
inline constexpr LocalizedText monnseikaiString{"問正解", "", "問正確的解答"};

inline std::string sideName(int side) {
    return (side == 0 ? senteString : goteString).str();
}

}  // namespace BoardTexts
