/*
 * Holds the text of the tutorial in Japanese, English and Chinese and gives it to the base dialog
 * as eleven groups of pages. The board changes between the groups, so their order has to match
 * `steps` in editor_tutorial.cpp: the ten steps there fall into the ten gaps between the groups
 * here. As pages turn, the running count is compared with fixed totals, and the marker is updated
 * where a move by the player follows. Adding or removing a page therefore shifts the totals after
 * it, and a further group needs a further step.
 */
#include "userproblems/editor/tutorial/edit_tutorial_text_dialog1.h"

#include <algorithm>
#include <array>

namespace {

// These five pages are where `firstTaskCount` comes from. They end by announcing a longer problem,
// and the first step then has the player place the defending gold.
constexpr LocalizedText mateInOne[]{
    {"詰将棋の作り方を紹介します。", "I will introduce how to make Tsume Shogi", "我会介绍一下如何制作Tsume Shogi"},
    {"詰将棋を作る方法はいくつかあるのですが、\n"
     "今回は、簡単な問題から手を増やしていく方法で\n"
     "1手を3手、3手を5手と増やしていきます。",
     "There are several ways to make Tsume Shogi, but this time we will increase the number of hands by 3 and the "
     "number of 3 by 5, by increasing the number of hands from simple problems.",
     "有几种方法来制作ume野,但是这次我们会通过增加手中的简单问题,将手数增加3位,增加3位,增加3位。"},
    {"この詰将棋は金で詰む、初歩の形です。",
     "This tsume - shogi is packed with money, it is in the form of an early step",
     "这个tsume - shogi充满了钱,它是以早期的形式"},
    {"持駒の金を打てば正解の簡単な1手詰の問題です。",
     "It is a simple one-handed problem of correct answer if you hit the money of the piece.",
     "这是一个简单的单手问题,正确的答案,如果你打钱的钱。"},
    {"この問題を3手詰の問題に変えてみます。", "I will change this problem into a three-handed problem",
     "我会把这个问题变成一个三手的问题"},
};

// Four pages bring the total to 9. They discuss the position with the gold in place and end on the
// idea of a knight, which the next step adds to the attacker's hand.
constexpr LocalizedText goldAdded[]{
    {"手数を伸ばすために、守りの金を足してみました。", "I added defensive funds to increase the number of hands.",
     "我增加了防守资金来增加手牌数量。"},
    {"しかし、このままでは詰まないので、\n詰将棋として成立していません。",
     "However, because it will not get clogged as it is, it is not established as Tsume - Shogi",
     "但是,因为它不会被堵塞,所以它不是像Tsume - Shogi那样建立起来"},
    {"持駒に金や飛車を1枚足しても詰まなそうですが…",
     "Although it seems that it will not be clogged even if adding 1 gold or a train to the holding piece ...",
     "虽然似乎不会堵塞,即使添加1金或火车的持有件..."},
    {"持駒に桂馬を足してみたらどうでしょう。", "Why do not you add Keima to a gig.", "你为什么不把凯马加入演唱会。"},
};

// Two pages bring the total to 11. The last sentence stops halfway on purpose of the flow: the
// player completes it by dropping the knight.
constexpr LocalizedText knightAdded[]{
    {"何やらこれで詰みそうです。", "It looks like it will be packed with this", "看起来它会挤满这个"},
    {"解き方は、桂馬を打って", "How to solve, beat Keima", "如何解决,击败凯马"},
};

// One page brings the total to 12. It gives the reason for the next step, in which the king moves
// away instead of the gold taking the knight.
constexpr LocalizedText knightDropped[]{
    {"金で桂馬を取ると金で詰むので、\n桂馬の利きから逃げられます。",
     "When you take Keima with gold, it packs with money, you can escape from Keima's handedness.",
     "当你带着凯马带着金子的时候,它用金钱包起来,你可以逃脱凯马的手心。"},
};

// Three pages bring the total to 15. They leave the last move for the player to find; the answer
// is named only in the next group, after the move.
constexpr LocalizedText kingEscaped[]{
    {"3手詰なので、あと1手で詰みです。", "Because it is three, I am packed with one more hand.",
     "因为这是三个,我还多一个手。"},
    {"持駒の金を打つと詰みになる箇所があります。", "There is a place to be packed when you hit the gold in gold.",
     "当你用金子打黄金的时候,有一个包装的地方"},
    {"次に進むと答えです。", "The next answer is to proceed.", "下一个答案是继续下去。"},
};

// The "31" is file 3, rank 1, which `steps` writes as {9, 7}, so text and step have to change
// together. The total reaches 19 here, and a board follows instead of a move.
constexpr LocalizedText mateInThree[]{
    {"31金が正解です。", "31 money is correct", "31钱是正确的"},
    {"これで詰みとなります。", "It will be packed with this.", "这会包装着"},
    {"このままでも3手詰の問題として\n"
     "成立しているのですが、\n"
     "せっかくなのでもう1手増やして、\n"
     "5手詰にしてみましょう。",
     "Even if it is as it is established as a problem of three troubles, since it is worrisome, let's increase one "
     "more and let me to 5 things.",
     "即使如此,它被认为是一个三个麻烦的问题,但由于令人担忧,我们再增加一个,让我变成五个。"},
    {"1度、元の盤面に戻ります。", "Once you return to the original board surface", "一旦你回到原来的板表面"},
};

// The total reaches 22, and again a board follows: the mate in five that the next group explains.
constexpr LocalizedText nextIdea[]{
    {"この形から1手伸びるように、\n"
     "今度は違う方法で手を増やしてみます。\n"
     "持駒に桂馬を得つつ、\n"
     "この形になるような手を考えてみます。",
     "I will try to increase hands this way, so that one hand extends from this form.While holding a Keima in hand, I "
     "will consider a hand like this shape.",
     "我会尝试以这种方式增加手,这样一只手从这种形式延伸出来。手里握着凯马,我会考虑像这样的手"},
    {"この発想を転換する考え方ができると\nより面白い問題になります。",
     "If you think about converting this idea, it will be a more interesting issue.",
     "如果你考虑转换这个想法,这将是一个更有趣的问题。"},
    {"今回は持駒に桂馬を補給しながら、\nこの形になるように変更をかけます。",
     "This time we will make changes to make this shape while supplying Komeyama of Komei.",
     "这次我们将在为Komei的Komeyama提供Komey的时候做出改变。"},
};

// Three pages bring the total to 25. The last one is half a sentence again, completed by the
// bishop's capture on the board.
constexpr LocalizedText bishopAdded[]{
    {"守りの金があった場所に、桂馬を置き、\nそれを取るための角を配置してみました。",
     "I put Keima in the place where the defensive money was and tried to arrange the corner to take it.",
     "我把凯马放在了防守的地方,试图把角落拿走。"},
    {"これで、5手詰の問題です。", "With this, it is a matter of five hands", "这就是五手了"},
    {"解き方は、角で桂馬を取り", "How to solve, take Keima at the corner", "如何解决,把凯马在拐角处"},
};

constexpr LocalizedText knightTaken[]{
    {"守り方は金でそれを取る1手です。", "How to protect is one that takes it with money.", "如何保护是用钱来付钱。"},
};

// The first page describes the board after both captures, the second leads over to the finished
// problem, which the last step shows once more.
constexpr LocalizedText bishopTaken[]{
    {"角を金で取られると、3手詰の元の形になりました。\nまた、手駒に桂馬が追加されています。",
     "When the horn was taken with gold, it became the form of three original handwriting, and Keima is added to the "
     "handwriting.",
     "当金角被黄金拍摄时,它成为三个原始手写的形式,而凯马被添加到笔迹中。"},
    {"最終的に出来上がった問題に戻ります。", "I will return to the finally completed problem",
     "我会回到终于完成的问题"},
};

// No step follows this group. Once it has been read, `EditorTutorial` raises `onFinished`.
constexpr LocalizedText mateInFive[]{
    {"1手詰みの問題を少しづつ難しくしていくことで、\n5手詰の問題が作れました。",
     "By making the problem of one hand a little bit difficult, we could create a problem of five hands",
     "通过一方面的问题有点困难,我们可以创造一个五手的问题"},
    {"今回作った問題は1手の問題から始めましたが、\n"
     "3手5手の問題から、\n"
     "それ以上の問題を作ることも可能です。",
     "The problem I made this time started with a problem of one hand, but from the problem of three hands, it is "
     "possible to create further problems.",
     "我这次做的这个问题一开始就是一个问题,但是从三手的问题出发,有可能造成更多的问题。"},
    {"あっと言わせる手順を思いついたり、\n"
     "難しい問題を作れた時は\n"
     "ぜひ、投稿して他の人に解いてもらって下さい。",
     "When you come up with a procedure to say that it is okay or post a difficult problem, please post it and let "
     "others solve it.",
     "当你提出一个程序来说这是可以的或者是一个困难的问题,请张贴,让别人解决它。"},
    {"詰み将棋を解くことより、\n作ることのほうが楽しいと感じるかもしれませんよ。",
     "It may be fun to make things better than solving a packed shogi.",
     "把事情做得更好,比解决包装好的东西可能很有趣。"},
};

// Counting from 0, group n is read before step n, and the last group after the final step.
constexpr GuidanceDialog::PageGroup groups[]{mateInOne,   goldAdded,   knightAdded, knightDropped,
                                             kingEscaped, mateInThree, nextIdea,    bishopAdded,
                                             knightTaken, bishopTaken, mateInFive};

/// The values of `tutorialCount` at which the player has something to do on the board.
constexpr int firstTaskCount = 5;
// Running totals of pages at the end of each group that a move follows: 5 + 4 = 9, then 11, 12 and
// 15, then 15 + 4 + 3 + 3 = 25, and 26. The totals 19, 22 and 28 are left out because a new board
// follows them.
constexpr std::array laterTaskCounts{9, 11, 12, 15, 25, 26};

}  // namespace

EditTutorialTextDialog1::EditTutorialTextDialog1() : GuidanceDialog(groups) {}

// At most one of the two updates runs, since 5 is not among the later counts. At other counts the
// marker is left as it is.
void EditTutorialTextDialog1::onPageTurned() {
    if (tutorialCount == firstTaskCount) MarkerObjectUpdate(0);
    if (std::ranges::count(laterTaskCounts, tutorialCount) > 0) MarkerObjectUpdate(1);
}
