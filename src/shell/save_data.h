#pragma once

#include <string>

#include "runtime/preferences.h"
#include "shell/bounded_saves.h"
#include "shell/saved_list.h"

/// The app's own saved values. Every access goes to the preference store; nothing is kept in memory.
class SaveData {
    /// Each list of hidden posters and comments goes out with every request for problems or comments.
    static constexpr int HiddenListMax = 1000;
    static inline const Saved<int> conductAccepted{"ConductSave"};
    static inline const Saved<int> userProblemJumpAccepted{"UserProblemJumpSave"};
    static inline const SavedList<std::string> hiddenUsers{"NGUserListSave", "NGUserListIndexSave", HiddenListMax};
    static inline const SavedList<int> hiddenComments{"NGCommentListSave", "NGCommentListIndexSave", HiddenListMax};

public:
    // Currencies, tickets and prices

    static constexpr int FixHintMax = 3;
    static inline const SavedNumber Diamond{"DiamondSave", 5};
    static inline const SavedNumber Sakin{"SakinSave"};
    static inline const SavedNumber HitHaveKey{"HitHaveSave", 0, 0, FixHintMax};  ///< Undo tickets held.
    static inline const Saved<int> LifeWatchLimit{
        "LifeWatchLimitSave"};                                          ///< Videos that may still grant an undo today.
    static inline const Saved<int> HintOnePlay{"HintOnePlaySave", -1};  ///< 0 guards the hint button.
    static inline const Saved<int> PriceHint{"PriceHintSave", 5};
    static inline const Saved<int> SaleHint{"SaleHintSave"};                  ///< 1 shows the sale badges.
    static inline const Saved<int> DivineWatchLimit{"DivineWatchLimitSave"};  ///< Fortune-draw videos left.
    static inline const Saved<std::string> DivineTime{"DivineTimeSave"};      ///< When the last fortune was drawn.
    /// The prize of a fortune drawn and not yet paid, by its place in the prize table; -1 for none.
    static inline const Saved<int> DivinePrizeOwed{"DivinePrizeOwedSave", -1};
    static inline const Saved<int> DivineCount{"DivineCountSave"};

    // Presents

    /// Which presents have been credited to each account, as `ClaimLedger` writes it.
    static inline const Saved<std::string> PresentLedger{"PresentLedgerSave"};
    /// What the game kept of presents before it had a ledger, read once when the ledger takes over: 1 once a claim of
    /// the present had been sent, 2 once what the server granted for it had been credited.
    static void PresentStateRecord(int id, int value) { numbered<int>("PresentStateSave", id) = value; }
    static int PresentStateLoad(int id) { return numbered<int>("PresentStateSave", id); }
    static void PresentStateForget(int id) { Preferences::remove(numbered<int>("PresentStateSave", id).key()); }
    static inline const SavedNumber PresentOwed{"PresentOwedSave"};  ///< Presents at 1, before the ledger.

    // Problems

    /// The word for the current difficulty in keys; empty for a value outside the enum.
    static std::string DifficultString();
    /// The stars earned in all difficulties.
    static int StarSum();
    /// The best time of a stage of the current difficulty in seconds; 0 for none.
    static void BestScoreRecord(int stage, int value) {
        numbered<int>("BestScoreSave" + DifficultString(), stage) = value;
    }
    static int BestScoreLoad(int stage) { return numbered<int>("BestScoreSave" + DifficultString(), stage); }
    /// 1 once the answer of a stage of the current difficulty has been unlocked.
    static void AnswerStageRecord(int stage, int value) {
        numbered<int>("AnswerStageSave" + DifficultString(), stage) = value;
    }
    static int AnswerStageLoad(int stage) { return numbered<int>("AnswerStageSave" + DifficultString(), stage); }
    static void StarRecord(int stage, int value) { numbered<int>("StarSave", stage) = value; }
    static int StarLoad(int stage) { return numbered<int>("StarSave", stage); }
    static inline const Saved<int> RandomBestScore{"RandomBestScoreSave"};
    static inline const Saved<int> RankingCheck{"RankingCheckSave"};  ///< 1 once a ranking name was asked for.

    // Games and records

    static constexpr int UserKifuMaxFix = 10;
    static constexpr int KifuExtentionPlus = 10;
    static constexpr int KifuExtentionMax = 90;
    /// Record slots bought, in steps of `KifuExtentionPlus`.
    static inline const SavedNumber KifuExtention{"KifuExtentionSave", 0, 0, KifuExtentionMax};
    static int UserKifuMax() { return KifuExtention + UserKifuMaxFix; }
    /// A slot's record as JSON; empty while the slot is free.
    static void UserKifuRecord(int slot, const std::string& value) {
        numbered<std::string>("UserKifuSave", slot) = value;
    }
    static std::string UserKifuLoad(int slot) { return numbered<std::string>("UserKifuSave", slot); }
    static inline const Saved<std::string> GamePause{"GamePauseSave"};  ///< The interrupted game.
    /// 1 once the lesson has been opened.
    static void JosekiLearnShownRecord(int lesson, int value) { numbered<int>("JosekiLearnShownSave", lesson) = value; }
    static int JosekiLearnShownLoad(int lesson) { return numbered<int>("JosekiLearnShownSave", lesson); }

    // Posted problems

    /// 1 once the player has given the problem a good.
    static void UserProblemRecord(int id, int value) { numbered<int>("UserProblemSave", id) = value; }
    static int UserProblemLoad(int id) { return numbered<int>("UserProblemSave", id); }
    /// 1 opened, 2 solved.
    static void UserProblemStateSaveRecord(int id, int value) { numbered<int>("UserProblemStateSave", id) = value; }
    static int UserProblemStateSaveLoad(int id) { return numbered<int>("UserProblemStateSave", id); }
    /// How many comments the player's problem had when they were last read.
    static void MyPageCommentRecord(int id, int value) { numbered<int>("MyPageCommentSave", id) = value; }
    static int MyPageCommentLoad(int id) { return numbered<int>("MyPageCommentSave", id); }
    static inline const SavedNumber UserProblemAnswerCount{"UserProblemAnswerCountSave"};
    static inline const Saved<int> MyPageGoodCount{"MyPageGoodCountSave"};    ///< Goods received, when last seen.
    static inline const Saved<int> EditHelpTutorial{"EditHelpTutorialSave"};  ///< 1 once it has been shown.
    static inline const Saved<int> NewUserPostID{"NewUserPostIDSave"};        ///< The newest problem seen.
    static inline const Saved<int> SerectProblemID{"SerectProblemIDSave"};
    static inline const Saved<int> NGDialogShowCount{"NGDialogShowCountSave"};

    // Hidden posters and comments. `String` joins a list with commas, as the server's filters take it.

    static inline const SavedNumber& NGUserListIndex = hiddenUsers.count;
    static void NGUserListRecord(int index, const std::string& value) { hiddenUsers.entry(index) = value; }
    static std::string NGUserListLoad(int index) { return hiddenUsers.entry(index); }
    static void NGUserListAdd(const std::string& generate_id) { hiddenUsers.add(generate_id); }
    static void NGUserListDelete() { hiddenUsers.clear(); }
    static bool NGUserListMatchChack(const std::string& generate_id) { return hiddenUsers.contains(generate_id); }
    static std::string NGUserListString() { return hiddenUsers.joined(); }

    static inline const SavedNumber& NGCommentListIndex = hiddenComments.count;
    static void NGCommentListRecord(int index, int value) { hiddenComments.entry(index) = value; }
    static int NGCommentListLoad(int index) { return hiddenComments.entry(index); }
    static void NGCommentListAdd(int comment_id) { hiddenComments.add(comment_id); }
    static void NGCommentListDelete() { hiddenComments.clear(); }
    static bool NGCommentListMatchChack(int comment_id) { return hiddenComments.contains(comment_id); }
    static std::string NGCommentListString() { return hiddenComments.joined(); }

    // Prompts. `Later` counts the solves until the next one, and `ShowCount` is the interval.

    /// 1 once the promotion of another app has been accepted.
    static void ConductRecord(int value) { conductAccepted = value; }
    static int ConductLoad() { return conductAccepted; }
    static inline const Saved<int> ConductLater{"ConductLaterSave"};
    static inline const Saved<int> ConductShowCount{"ConductShowCountSave"};
    /// The store page of the promoted app.
    static std::string ConductURL();
    static void setConductURL(const std::string& url);
    /// 1 once the invitation to make problems has been accepted.
    static void UserProblemJumpRecord(int value) { userProblemJumpAccepted = value; }
    static int UserProblemJumpLoad() { return userProblemJumpAccepted; }
    static inline const Saved<int> UserProblemLater{"UserProblemLaterSave"};
    static inline const Saved<int> UserProblemShowCount{"UserProblemShowCountSave"};
    /// This app's store page.
    static std::string MarketURL();
    static inline bool MarketUpdateFlg = false;

    // Notifications and start-up

    static constexpr int NoticeReturnTime = 432'000;  ///< Five days, in seconds.
    static inline const Saved<int> NoticeDivine{"NoticeDivineSave", 1};
    static inline const Saved<int> NoticeReturn{"NoticeReturnSave", 1};
    static inline const Saved<std::string> OldGenerateId{"OldGenerateIdSave"};
    static inline const Saved<int> AppOpenAdPercetage{"AppOpenAdPercetage"};
};
