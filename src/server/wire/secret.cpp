#include "server/wire/secret.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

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

/// Deeper than this, a reply is not shown: writing it out again would take a call for each level.
constexpr std::size_t DeepestShown = 64;

/// Puts what a log shows in place of every hidden member's value, however deep, and gives the depth of `reply`. Walks
/// without calling itself, since a reply may be nested as deep as it is long.
std::size_t hideMembers(nlohmann::ordered_json& reply) {
    std::vector<std::pair<nlohmann::ordered_json*, std::size_t>> waiting{{&reply, 1}};
    std::size_t deepest = 0;
    while (!waiting.empty()) {
        const auto [value, depth] = waiting.back();
        waiting.pop_back();
        deepest = std::max(deepest, depth);
        if (value->is_array()) {
            for (nlohmann::ordered_json& element : *value) waiting.emplace_back(&element, depth + 1);
            continue;
        }
        if (!value->is_object()) continue;
        for (auto member = value->begin(); member != value->end(); ++member) {
            const auto hidden = std::ranges::find(HiddenFields, member.key(), &Hidden::field);
            if (hidden == HiddenFields.end()) {
                waiting.emplace_back(&member.value(), depth + 1);
            } else {
                member.value() = hidden->shownAs;
            }
        }
    }
    return deepest;
}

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
    // Read as the game reads a reply, so that however it is spelled, a member that the game would take is hidden.
    nlohmann::ordered_json reply = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (reply.is_discarded()) return "(a reply of " + std::to_string(text.size()) + " bytes that is not JSON)";
    if (hideMembers(reply) > DeepestShown) {
        return "(a reply of " + std::to_string(text.size()) + " bytes nested too deep to show)";
    }
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Wire
