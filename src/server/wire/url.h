/*
 * Gives requests their addresses in two ways. The newer services are functions that take a base
 * from the settings and append a method name; the older ones are compile-time constants that hold
 * only a path and become an address when converted to text. The finished text also decides whether
 * withSecret adds the player's secret: what follows the server address must equal one of the paths
 * listed in secret.cpp, letter for letter. A changed path or method therefore has to be changed in
 * that list as well.
 */
#pragma once

#include <string>
#include <string_view>

#include "server/wire/record.h"

/// Every address of the game server.
namespace Url {

// The newer layer. Each service has an entry under `server.url` in the settings, read at every call.

/// One entry of the settings.
struct Environment {
    // The member names, underscores included, are the JSON keys, because WIRE_FIELDS turns them
    // into text. Renaming one here means renaming it in the settings.
    struct Platform {
        // Stays false when the setting is missing, so such an entry uses its production address.
        bool _testMode = false;
        std::string _production, _testing;
        WIRE_FIELDS(_testMode, _production, _testing)
    };

    /// The entry of that name, as "_ranking"; empty when the settings have none.
    static Environment load(std::string_view name);

    /// The active base address. One that starts with "/" is a path on the game server of this run.
    std::string Url() const;

    // Each is a nested object in the entry. A missing one keeps its defaults, with both addresses
    // empty; a misfit in either makes the whole entry count as malformed.
    Platform _android, _ios;
    WIRE_FIELDS(_android, _ios)
};

/// These add their own name as a folder, and use the default entry when theirs is empty.
std::string GameHistory(std::string_view method);
// The method is appended as given, so its case matters: the listed path ends in
// "UpDateNGUserMessageList", with a capital D.
std::string NGUserMessage(std::string_view method);
std::string UserProblem(std::string_view method);
// With a base of "/api", Account("RequestAccountDelete") gives the path
// "/api/Account/RequestAccountDelete", which is on the secret's list.
std::string Account(std::string_view method);
std::string UserProblemComment(std::string_view method);
std::string UserProblemNGCommentHistory(std::string_view method);
std::string UserProblemNGUser(std::string_view method);
std::string UserProblemNGUserHistory(std::string_view method);
/// Always under the default entry.
std::string InstallReferrer(std::string_view method);

/// These add no folder and have no fall-back.
std::string UserProblemPlayStatus(std::string_view method);
// Not the same place as the ranking operations further down: this base comes from the "_ranking"
// entry, theirs from Main(). When the entry is empty the result is only "/" and the method.
std::string Ranking(std::string_view method);
std::string User(std::string_view method);

// The older layer

inline constexpr std::string_view Application = "Marrowgate";

/// The folder of all its operations on the game server of this run.
std::string Main();

/// Converts to the operation's full address.
struct Operation {
    // Has no leading slash, since the conversion adds one. It is a view, so the text behind it
    // must outlive the operation, as the literals below do.
    std::string_view path;

    // Implicit, so that an operation can be passed where a url text is expected, as to Wire::send.
    // The server address is read at the conversion and not before, which lets the operations be
    // constants although that address belongs to the run. UserLogin becomes the server address
    // followed by "/Marrowgate/user/login".
    operator std::string() const;
};

inline constexpr Operation LoadAdTable{"ad/loadAdTable"};

inline constexpr Operation LoadMain{"main/loadMain"};
inline constexpr Operation LoadServerTime{"main/loadServerTime"};

// In this group, registering and loading the status are not on the secret's list; the login and
// the updates are.
inline constexpr Operation UserRegister{"user/register"};
inline constexpr Operation UserLogin{"user/login"};
inline constexpr Operation UserLoadStatus{"user/loadStatus"};
inline constexpr Operation UpdateUserName{"user/updateUserName"};
inline constexpr Operation UpdateInt01{"user/updateInt01"};
inline constexpr Operation UpdateInt02{"user/updateInt02"};
inline constexpr Operation UpdateInt03{"user/updateInt03"};
inline constexpr Operation UpdateInt04{"user/updateInt04"};
inline constexpr Operation UpdateInt05{"user/updateInt05"};
inline constexpr Operation UpdateInt06{"user/updateInt06"};
inline constexpr Operation UpdateInt07{"user/updateInt07"};
inline constexpr Operation UpdateInt08{"user/updateInt08"};
inline constexpr Operation UpdateInt09{"user/updateInt09"};
inline constexpr Operation UpdateInt10{"user/updateInt10"};
inline constexpr Operation UpdateCountryCode{"user/updateCountryCode"};

inline constexpr Operation DialogLoadDialog{"dialog/loadDialog"};

// Only this one and UpdateUserDailyHistory are on the secret's list among the history operations.
inline constexpr Operation InsertCommonHistory{"history/insertCommonHistory"};
inline constexpr Operation AddStageHistoryPlay{"history/addStageHistoryPlay"};
inline constexpr Operation UpdateStageHistoryContinue{"history/updateStageHistoryContinue"};
inline constexpr Operation UpdateUserDailyHistory{"history/updateUserDailyHistory"};
inline constexpr Operation InsertNormalHistory{"history/insertNormalHistory"};
inline constexpr Operation InsertStageHistory{"history/insertStageHistory"};
inline constexpr Operation InsertStageHistory2{"history/insertStageHistory2"};

// The four that change a ranking are on the secret's list, the loads after them are not.
inline constexpr Operation ReplaceRanking{"ranking/replaceRanking"};
inline constexpr Operation UpdateScore{"ranking/updateScore"};
inline constexpr Operation UpdateTotal{"ranking/updateTotal"};
inline constexpr Operation UpdateRankingName{"ranking/updateRankingName"};
inline constexpr Operation LoadRankingHigh{"ranking/loadRankingHigh"};
inline constexpr Operation LoadRankingTotal{"ranking/loadRankingTotal"};
inline constexpr Operation LoadRankingInt01{"ranking/loadRankingInt01"};
inline constexpr Operation LoadRankingInt02{"ranking/loadRankingInt02"};
inline constexpr Operation LoadRankingInt03{"ranking/loadRankingInt03"};
inline constexpr Operation LoadRankingUserStatus{"ranking/loadRankingUserStatus"};
inline constexpr Operation LoadRankingAllData{"ranking/loadRankingAllData"};
inline constexpr Operation LoadRankingDaily{"ranking/loadRankingDaily"};

inline constexpr Operation ReplaceLoadHistoryCommon{"loadHistoryCommon/replaceLoadHistoryCommon"};
inline constexpr Operation UpdateLoadHistoryCommonName{"loadHistoryCommon/updateLoadHistoryCommonName"};
inline constexpr Operation LoadLoadHistoryCommonHigh{"loadHistoryCommon/loadLoadHistoryCommonHigh"};
inline constexpr Operation LoadLoadHistoryCommonTotal{"loadHistoryCommon/loadLoadHistoryCommonTotal"};
inline constexpr Operation LoadLoadHistoryCommonInt01{"loadHistoryCommon/loadLoadHistoryCommonInt01"};
// The path has a single "load" here and in the next one, while the three before double it as their
// constants do. Paths cannot be worked out from the constants' names.
inline constexpr Operation LoadLoadHistoryCommonUserData{"loadHistoryCommon/loadHistoryCommonUserData"};
inline constexpr Operation LoadLoadHistoryCommonAllData{"loadHistoryCommon/loadHistoryCommonAllData"};

// Here too the path differs from the name: the folder is "loadCommonData", the operation
// "loadHistoryCommonData".
inline constexpr Operation LoadCommonData{"loadCommonData/loadHistoryCommonData"};

// The secret's list has this one, its UserId counterpart and the three updates of name, greeting
// and icon, but neither the debug replacements nor the loads.
inline constexpr Operation ReplaceMiniGameData{"minigamedata/replaceMiniGameData"};
inline constexpr Operation LoadMinigameMatchingData{"minigamedata/loadMinigameMatchingData"};
inline constexpr Operation ReplaceDebugMiniGame{"minigamedata/replaceDebugMiniGame"};
// Belongs to the mini game data despite its general name; the user's and the ranking's names have
// UpdateUserName and UpdateRankingName.
inline constexpr Operation UpdateName{"minigamedata/updateName"};
inline constexpr Operation UpdateGreeting{"minigamedata/updateGreeting"};
inline constexpr Operation UpdateIcon{"minigamedata/updateIcon"};
inline constexpr Operation ReplaceMiniGameDataUserId{"minigamedata/replaceMiniGameDataUserId"};
inline constexpr Operation LoadMinigameMatchingDataUserId{"minigamedata/loadMinigameMatchingDataUserId"};
inline constexpr Operation LoadMinigameMatchingDataUserId2{"minigamedata/loadMinigameMatchingDataUserId2"};
inline constexpr Operation ReplaceDebugMiniGameUserId{"minigamedata/replaceDebugMiniGameUserId"};
inline constexpr Operation LoadRankingHighMiniGame{"minigamedata/loadRankingHighMiniGame"};
inline constexpr Operation LoadRankingHighMiniGameGrade{"minigamedata/loadRankingHighMiniGameGrade"};

inline constexpr Operation LoadAchieve{"achieve/loadAchieve"};

// On the secret's list, unlike the two loads that follow.
inline constexpr Operation InsertKifu{"kifu/insertKifu"};
inline constexpr Operation LoadKifuId{"kifu/loadKifuId"};
inline constexpr Operation LoadKifuGenerateId{"kifu/loadKifuGenerateId"};

inline constexpr Operation LoadIncentive{"incentive/loadIncentive"};

inline constexpr Operation RequestPresentList{"present/requestPresentList"};
inline constexpr Operation RequestPresentHistory{"present/requestPresentHistory"};
// The only present operation on the secret's list; the list and the history are requested without
// it.
inline constexpr Operation RequestPresentItem{"present/requestPresentItem"};

inline constexpr Operation LoadShogiHistoryCommonUserData{"loadShogiHistoryCommon/loadShogiHistoryCommonUserData"};
// An insert, though it shares the folder "loadShogiHistoryCommon" with the load above.
inline constexpr Operation InsertWinRate{"loadShogiHistoryCommon/insertWinRate"};

}  // namespace Url
