/*
 * Turns the keys of saved values into the words a player would use for them, joined into one line
 * for a notice. A key is looked up first among the play settings, by its whole name, then in a
 * table of key beginnings, each paired with a Japanese, English and Chinese text. Different keys
 * may share a text, so repeats are dropped by the text itself. Keys that neither lookup knows are
 * gathered under one general name at the end.
 */
#include "app/start_up/saved_value_names.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace SavedValueNames {
namespace {

/// A key is named by the first of these whose start it has: numbered keys append a number, the best times and
/// unlocked answers also a difficulty first.
constexpr std::pair<std::string_view, LocalizedText> namesByStart[]{
    {"StageClear", {"クリアしたステージ", "cleared stages", "已通过的关卡"}},
    {"BestScoreSave", {"ベストタイム", "best times", "最佳用时"}},
    {"StarSave", {"星の数", "stars", "星星数"}},
    {"AnswerStageSave", {"見られるようにした答え", "unlocked answers", "已解锁的答案"}},
    {"DiamondSave", {"小判", "gold", "小金幣"}},
    {"SakinSave", {"銅貨", "coins", "硬幣"}},
    {"HitHaveSave", {"待ったチケット", "undo tickets", "悔棋券"}},
    {"Present", {"プレゼント", "presents", "礼物"}},
    {"Divine", {"おみくじ", "fortune draws", "抽签"}},
    {"ContinuousLogin", {"ログインボーナス", "login bonus", "登录奖励"}},
    {"LoginBonus", {"ログインボーナス", "login bonus", "登录奖励"}},
    {"TotalLoginSave", {"ログインボーナス", "login bonus", "登录奖励"}},
    {"RandomBestScoreSave", {"タイムアタックの記録", "time attack records", "计时挑战记录"}},
    {"DailyBestSave", {"タイムアタックの記録", "time attack records", "计时挑战记录"}},
    {"TotalScoreSave", {"タイムアタックの記録", "time attack records", "计时挑战记录"}},
    {"Ranking", {"ランキング", "rankings", "排名"}},
    {"UserKifuSave", {"保存した棋譜", "saved game records", "保存的棋谱"}},
    {"KifuExtentionSave", {"増やした保存枠", "extra record slots", "增加的保存位"}},
    {"GamePauseSave", {"中断した対局", "the interrupted game", "中断的对局"}},
    {"LogData", {"対局の記録", "game log", "对局记录"}},
    {"Win", {"勝敗の記録", "win record", "胜负记录"}},
    {"Lose", {"勝敗の記録", "win record", "胜负记录"}},
    {"PlaySave", {"勝敗の記録", "win record", "胜负记录"}},
    {"PlayTodaySave", {"勝敗の記録", "win record", "胜负记录"}},
    {"PlayWeekSave", {"勝敗の記録", "win record", "胜负记录"}},
    {"JosekiLearnShownSave", {"定跡講座の進み具合", "opening lessons", "定式课程进度"}},
    {"UserProblem", {"投稿問題", "players' problems", "玩家题目"}},
    {"MyPage", {"投稿問題", "players' problems", "玩家题目"}},
    {"NGUserList", {"非表示にした投稿者とコメント", "hidden posters and comments", "已隐藏的投稿者和评论"}},
    {"NGCommentList", {"非表示にした投稿者とコメント", "hidden posters and comments", "已隐藏的投稿者和评论"}},
    {"LanguageKeySave", {"表示言語", "language", "显示语言"}},
    {"KomaLanguageKeySave", {"駒の表記", "piece letters", "棋子文字"}},
    {"sound", {"音の設定", "sound settings", "声音设置"}},
    {"GenerateIdKeySave", {"ユーザー登録", "registration", "用户注册"}},
    {"SecretKeySave", {"ユーザー登録", "registration", "用户注册"}},
    {"RegistrationServerSave", {"ユーザー登録", "registration", "用户注册"}},
    {"OtherServersRegistrationsSave", {"ユーザー登録", "registration", "用户注册"}},
    {"StageSelectTutorialF", {"チュートリアル", "tutorials", "教程"}},
    {"EditHelpTutorialSave", {"チュートリアル", "tutorials", "教程"}},
};

/// The player's play settings, each stored under its own name.
constexpr std::array<std::string_view, 16> playSettings{
    "firstPlayer",   "laterPlayer", "cpuLevel",   "cpuTactics", "hintAILevel",   "kaisetsuAILevel",
    "kentouAILevel", "alwaysHint",  "goAbleMark", "movesMark",  "outeLinePrint", "situationGage",
    "notSleep",      "moveSpeed",   "battleType", "senteType"};

constexpr LocalizedText playSettingsName{"対局の設定", "play settings", "对局设置"};
constexpr LocalizedText otherSettings{"その他の設定", "other settings", "其他设置"};

// Gives null for a key that neither lookup knows, an empty one included; any other result points
// at a constant of this file, so it stays valid for the whole run.
const LocalizedText* nameOf(const std::string& key) {
    // The whole name must match here: cpuLevel is a play setting, while cpuLevel2 would go on to
    // the table and, finding nothing there, give null.
    if (std::ranges::count(playSettings, key) > 0) return &playSettingsName;
    // The first match in table order wins, and case counts: StarSave12 gives stars, starSave12
    // nothing. An entry that begins with another entry's start must stand before it, or it is
    // never reached.
    const auto named =
        std::ranges::find_if(namesByStart, [&](const auto& entry) { return key.starts_with(entry.first); });
    return named == std::end(namesByStart) ? nullptr : &named->second;
}

}  // namespace

// For StarSave3, cpuLevel, StarSave5, an unknown key and hintAILevel in English, the result is:
// stars, play settings, other settings. No keys give an empty text.
std::string listed(const std::vector<std::string>& keys, Language::LANGUAGE language) {
    std::vector<std::string_view> names;
    bool others = false;
    for (const std::string& key : keys) {
        const LocalizedText* name = nameOf(key);
        if (!name) {
            // Only noted here, so that the general name comes once and last, wherever such keys
            // stand.
            others = true;
        } else if (std::ranges::count(names, name->in(language)) == 0) {
            names.push_back(name->in(language));
        }
    }
    if (others) names.push_back(otherSettings.in(language));
    // Every language but English gets the ideographic comma, which takes no space after it.
    const std::string_view separator = language == Language::English ? ", " : "、";
    std::string list;
    for (const std::string_view name : names) list += (list.empty() ? "" : std::string(separator)) + std::string(name);
    return list;
}

}  // namespace SavedValueNames
