/*
 * Holds the tutorial's pages in three languages, as four groups that the base class shows one per
 * opening. The base counts the pages turned across all groups, and onPageTurned() compares that
 * count with two constants to move the marker on. The sizes of the groups and those constants
 * therefore have to agree.
 */
#include "prompts/help/tutorial_text_dialog.h"

namespace {

// Four pages, so `tutorialCount` reaches 4, the value of `firstMoveCount`, as this group closes. A
// page added or removed here shifts both constants.
constexpr LocalizedText beforeFirstMove[]{
    {"詰将棋は終盤力を鍛えるパズルです。", "Shogi probrem is a puzzle to train end games.",
     "将死棋局是训练迟到力一个谜。"},
    {"決められた最短の手数で、　\n　相手の王を詰ませてください。",
     "With the shortest possible time, Please clog the opponent's king.", "在最短的时间内，请阻止对手的国王。"},
    {"詰将棋は基本的には将棋と同じルールですが、\n必ず王手をかけなくてはいけないというルール\nがあります。　　　　　　"
     "　　　　　　　　　",
     "Shogi problem is basically the same rule as shogi, \nbut there is a rule that we must check it.",
     "将死棋局是基本相同的规则，日本象棋，\n还有就是一定不能不能总是被击破乘以一个规则。"},
    {"まずは、1手目を指してみましょう。", "Let's start with the first step.", "从第一步开始吧。"},
};

constexpr LocalizedText beforeReply[]{
    {"相手は、王手をかけられたので、\n　それを解消する手を指してきます。",
     "The opponent has been checked, he moves the hand to dissolve it.", "对手已被检查，他移动手解散。"},
};

// The count is 4 + 1 + 2 = 7 when this group closes, which is `matingMoveCount`.
constexpr LocalizedText beforeMatingMove[]{
    {"あなたが指して、相手が指しました。\nこれで、2手です。", "You moved, the other party moved. This is the 2nd hand.",
     "你动了，对方动了。 这是二手。"},
    {"3手詰なので、次のあなたの指し手で、\n相手の王を詰まさなくてはいけません。",
     "Because it is 3 moves, you have to checkmate with your next move.",
     "因为它是3动作，你必须与你的下一步进行对照。"},
};

constexpr LocalizedText afterMate[]{
    {"この3手目で、相手は王手を\n解消できなくなりました。\n この状態を詰みと言います。",
     "With this third hand, the other party can not resolve the check. \nThis condition is called checkmate.",
     "在这3手眼，对方不能再解决击破。\n它被称为击破这种状态。"},
    {"これで、詰将棋のチュートリアルは終了です。", "This concludes the tutorial on Shogi problem.",
     "在这一点上，将死棋局的教程就完成了。"},
    {"詰将棋は、楽しみながら　　\n将棋が強くなれるパズルです。\nたくさん解いてみてください。",
     "This stage is a puzzle that you can become strong against shogi while having fun. \nPlease try to solve a lot.",
     "将死棋局是一个难题，将棋的乐趣变得更强大。\n请尝试解决了很多。"},
};

// The order here is the order of showing. The groups are spans over the arrays above, which have
// static storage, so they outlive the dialog as its base requires.
constexpr GuidanceDialog::PageGroup groups[]{beforeFirstMove, beforeReply, beforeMatingMove, afterMate};

}  // namespace

TutorialTextDialog::TutorialTextDialog() : GuidanceDialog(groups) {}

void TutorialTextDialog::onPageTurned() {
    // The first turn adds nothing, so a count of markers that began at 0 is still 0 here, and 1
    // from the mating move on.
    if (tutorialCount == firstMoveCount) MarkerObjectUpdate(0);
    if (tutorialCount == matingMoveCount) MarkerObjectUpdate(1);
}
