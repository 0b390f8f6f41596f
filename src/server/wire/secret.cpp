#include "server/wire/secret.h"

#include <algorithm>
#include <array>

#include "platform/utility.h"

namespace Wire {
namespace {

/// The paths on the game server that check the secret: the operations that act as the player they name, and the few
/// that answer or note more for the player than for anyone. No other gets it, so that it goes no further than it must.
constexpr auto CheckingPaths = std::to_array<std::string_view>({
    "/Marrowgate/user/login",
    "/Marrowgate/user/updateUserName",
    "/Marrowgate/user/updateCountryCode",
    "/Marrowgate/user/updateInt01",
    "/Marrowgate/user/updateInt02",
    "/Marrowgate/user/updateInt03",
    "/Marrowgate/user/updateInt04",
    "/Marrowgate/user/updateInt05",
    "/Marrowgate/user/updateInt06",
    "/Marrowgate/user/updateInt07",
    "/Marrowgate/user/updateInt08",
    "/Marrowgate/user/updateInt09",
    "/Marrowgate/user/updateInt10",
    "/Marrowgate/history/insertCommonHistory",
    "/Marrowgate/history/updateUserDailyHistory",
    "/Marrowgate/kifu/insertKifu",
    "/Marrowgate/ranking/replaceRanking",
    "/Marrowgate/ranking/updateRankingName",
    "/Marrowgate/ranking/updateScore",
    "/Marrowgate/ranking/updateTotal",
    "/Marrowgate/minigamedata/replaceMiniGameData",
    "/Marrowgate/minigamedata/replaceMiniGameDataUserId",
    "/Marrowgate/minigamedata/updateName",
    "/Marrowgate/minigamedata/updateGreeting",
    "/Marrowgate/minigamedata/updateIcon",
    "/Marrowgate/present/requestPresentItem",
    "/api/Account/RequestAccountDelete",
    "/api/GameHistory/InsertVideo",
    "/api/InstallReferrer/Register",
    "/api/Ranking/InsertRankingList",
    "/api/Ranking/UpDateRankingNameList",
    "/api/UserProblem/GetUserProblemListMatchGenerateID",
    "/api/UserProblem/InsertUserProblemList",
    "/api/UserProblem/InsertUserProblemListActive",
    "/api/UserProblem/UpDateUserProblemList",
    "/api/UserProblem/UpDateUserProblemListActive",
    "/api/UserProblem/UpDateUserProblemAddResult",
    "/api/UserProblem/UpDateUserProblemAddGood",
    "/api/UserProblem/UpDateUserProblemAddComment",
    "/api/UserProblem/UpDateUserProblemChangeActive",
    "/api/UserProblem/UpDateUserProblemNameList",
    "/api/UserProblemPlayStatus/InsertUserProblemPlayStatusList",
    "/api/UserProblemComment/InsertUserProblemCommentList",
    "/api/UserProblemComment/UpDateUserProblemCommentChangeActive",
    "/api/UserProblemNGUserHistory/InsertUserProblemNGUserHistory",
    "/api/UserProblemNGCommentHistory/InsertUserProblemNGCommentHistory",
    "/api/NGUserMessage/UpDateNGUserMessageList",
});

/// What a log shows in place of a value. The model is what proves a player from before there were secrets.
struct Hidden {
    std::string_view field, shownAs;
};
constexpr std::array HiddenFields{Hidden{SecretField, "(secret)"}, Hidden{"model", "(hidden)"},
                                  Hidden{"Model", "(hidden)"}};

bool checksSecret(const std::string& url) {
    if (Http::serverAddress.empty() || !url.starts_with(Http::serverAddress)) return false;
    return std::ranges::count(CheckingPaths, std::string_view(url).substr(Http::serverAddress.size())) > 0;
}

bool namesPlayer(const Http::Form& form) {
    const std::string id = Utility::GenerateId();
    return !id.empty() && std::ranges::any_of(form, [&id](const Http::Field& field) { return field.value == id; });
}

}  // namespace

std::optional<Http::Form> withSecret(const std::string& url, std::optional<Http::Form> form) {
    const std::string secret = Utility::Secret();
    if (form && !secret.empty() && checksSecret(url) && namesPlayer(*form)) {
        form->push_back({std::string(SecretField), secret});
    }
    return form;
}

std::string shownValue(const Http::Field& field) {
    const auto hidden = std::ranges::find(HiddenFields, field.name, &Hidden::field);
    return hidden == HiddenFields.end() ? field.value.value_or("") : std::string(hidden->shownAs);
}

std::string shownReply(std::string text) {
    for (const auto& [field, shownAs] : HiddenFields) {
        // A reply names the member as the server writes JSON, with no blanks.
        const std::string member = "\"" + std::string(field) + "\":\"";
        for (std::size_t start = text.find(member); start != std::string::npos; start = text.find(member, start)) {
            start += member.size();
            const std::size_t end = text.find('"', start);
            text.replace(start, end == std::string::npos ? std::string::npos : end - start, shownAs);
        }
    }
    return text;
}

}  // namespace Wire
