#pragma once

#include <string>

#include "runtime/preferences.h"
#include "server/settings/setting_text.h"

// Values that the settings table writes and that belong to classes in higher libraries. Each of those classes
// derives from its struct here.

/// Of `SecondRateDialog`.
struct SecondRateSettings {
    static inline int ServerSecondRateUseFlg = 1;     ///< 0 switches the prompt off.
    static inline int ServerSecondRateCountMax = 10;  ///< Results before the prompt.

    static inline std::string secondRateMeesageString = "将棋を楽しんで頂けてますか？";
    static inline std::string secondRateButtonYString = "はい";
    static inline std::string secondRateButtonNoString = "あんまり";
    static inline std::string secondRateMeesageStringEN = "Do you enjoy shogi?";
    static inline std::string secondRateButtonYStringEN = "Yes";
    static inline std::string secondRateButtonNoStringEN = "No";
};

/// Of `ExitDialog`: its promotion button. The saved texts are lists, from which the dialog picks the others.
struct ExitDialogSettings {
    static inline int ServerUrlButtonUse = 0;
    static inline std::string ServerButtonTitleString, ServerButtonTitleStringEN, ServerButtonUrlString;

    static inline const Saved<int> ServerUrlButtonUse2{"ServerUrlButtonUse2Save"};
    static inline const Saved<std::string> ServerButtonTitleString2{"ServerButtonTitleString2Save"};
    static inline const Saved<std::string> ServerButtonTitleStringEN2{"ServerButtonTitleStringEN2Save"};
    static inline const Saved<std::string> ServerButtonUrlString2{"ServerButtonUrlString2Save"};
};

/// Of `UserProblemJumpDialog`.
struct UserProblemJumpSettings {
    static inline std::string userProblemJumpMeesageString = "詰将棋を自分で\n作ってみませんか？";
    static inline std::string userProblemJumpButtonYString = "作ってみる";
    static inline std::string userProblemJumpButtonNoString = "あとで";
    static inline std::string userProblemJumpMeesageStringEN = "Do you enjoy shogi?";
    static inline std::string userProblemJumpButtonYStringEN = "Yes";
    static inline std::string userProblemJumpButtonNoStringEN = "No";
};

/// Of `ShareButton`.
struct ShareSettings {
    static inline std::string MAIN_TEXT = "解けたらイイねボタンお願いします！\n\nアプリで詰将棋しませんか？\n\n";
    static inline std::string HASH_TAG = " #詰将棋 #将棋 #shogi \n\n";
    static inline SettingText APP_ANDROID_URL{"links.shareAndroid"};
    static inline SettingText APP_IOS_URL{"links.shareIos"};
};

/// Of `BoardGame::InterstitialJudge`.
struct InterstitialSettings {
    /// Result screens before the first interstitial.
    static inline int ResultIntersititialFirstNum = 0;
};
