/*
 * Builds the mini game's server requests as lists of named fields and passes them to the shared
 * senders. Full uploads take their fields from `upload`, while changes to a single field go
 * through `change`, which needs a user id. The loading calls send their search values and turn the
 * typed handler into plain callbacks. Every method returns the `Request` of the one call it makes.
 */
#include "server/minigame/mini_game_data_service.h"

#include <utility>

#include "platform/utility.h"
#include "server/wire/post.h"
#include "server/wire/url.h"

namespace Quill::WebService {
namespace {

Wire::Pair ownId() {
    return {Post::Generate_Id, Utility::GenerateId()};
}

// Both full uploads share this list, so a field added here goes to both addresses. The name and
// the greeting travel in the general text fields `String01` and `String02`; country, app version
// and device model are read anew for each upload.
Wire::Pairs upload(const MiniGameDataService::Entry& entry) {
    return {ownId(),
            {Post::Country_Code, Utility::CountryCode()},
            {Post::String01, entry.userName},
            {Post::String02, entry.string02},
            {Post::Type, entry.type},
            {Post::Level, entry.level},
            {Post::Grade, entry.grade},
            {Post::Rate, entry.rate},
            {Post::Point, entry.point},
            {Post::Icon, entry.icon},
            {Post::Play, entry.play},
            {Post::Win, entry.win},
            {Post::Lose, entry.lose},
            {Post::Other, entry.other},
            {Post::Data, entry.data},
            {Post::App_Ver, Utility::VersionCode()},
            {Post::Model, Utility::DeviceModel()}};
}

// The id is used twice: `sendAsUser` takes it as the user the request depends on, and `ownId` puts
// it among the fields sent.
Request change(const std::string& url, const Wire::Pair& field, Callbacks callbacks) {
    return sendAsUser(Utility::GenerateId(), url, {ownId(), field}, std::move(callbacks));
}

}  // namespace

Request MiniGameDataService::InsertMiniGameData(const Entry& entry, Callbacks callbacks) {
    return send(Url::ReplaceMiniGameData, upload(entry), std::move(callbacks));
}

// Sends the same fields as `InsertMiniGameData`; only the address differs.
Request MiniGameDataService::InsertMiniGameUser(const Entry& entry, Callbacks callbacks) {
    return send(Url::ReplaceMiniGameDataUserId, upload(entry), std::move(callbacks));
}

// `entry` is taken by value, so clearing the figures does not touch the caller's copy. Type,
// level, grade, `other` and the texts are still sent.
Request MiniGameDataService::InsertDebugMiniGameData(Entry entry, Callbacks callbacks) {
    entry.rate = entry.point = entry.icon = entry.play = entry.win = entry.lose = std::nullopt;
    return InsertMiniGameData(entry, std::move(callbacks));
}

// Uses the same field as the name in `upload`, so the two have to change together; the same holds
// for the greeting and the icon below.
Request MiniGameDataService::UpdateName(const std::string& name, Callbacks callbacks) {
    return change(Url::UpdateName, {Post::String01, name}, std::move(callbacks));
}

Request MiniGameDataService::UpdateGreeting(const std::string& comment, Callbacks callbacks) {
    return change(Url::UpdateGreeting, {Post::String02, comment}, std::move(callbacks));
}

Request MiniGameDataService::UpdateIcon(int icon, Callbacks callbacks) {
    return change(Url::UpdateIcon, {Post::Icon, icon}, std::move(callbacks));
}

Request MiniGameDataService::LoadMinigameMatchingData(int type, int level, int grade,
                                                      const Handler<MiniGameData>& handler) {
    return send(Url::LoadMinigameMatchingData,
                {ownId(), {Post::Type, type}, {Post::Level, level}, {Post::Grade, grade}}, handler.callbacks());
}

// Narrows the search by grade alone, without type or level.
Request MiniGameDataService::LoadMinigameMatchingDataUser(int grade, const Handler<MiniGameData>& handler) {
    return send(Url::LoadMinigameMatchingDataUserId, {ownId(), {Post::Grade, grade}}, handler.callbacks());
}

// Sends two ids: the player's own and, as `Generate_Id_Opp`, the opponent's.
Request MiniGameDataService::LoadMinigameMatchingDataUserId2(const std::string& oppId, int type, int level, int grade,
                                                             const Handler<MiniGameData>& handler) {
    return send(
        Url::LoadMinigameMatchingDataUserId2,
        {ownId(), {Post::Generate_Id_Opp, oppId}, {Post::Type, type}, {Post::Level, level}, {Post::Grade, grade}},
        handler.callbacks());
}

// Rankings are asked for without the player's id. The date goes out as text in the default form of
// `DateTime::format`.
Request MiniGameDataService::LoadRankingHighMiniGame(DateTime update_date, const Handler<MiniGameData>& handler) {
    return send(Url::LoadRankingHighMiniGame, {{Post::Update_Date, update_date.format()}}, handler.callbacks());
}

Request MiniGameDataService::LoadRankingHighMiniGameGrade(int grade, DateTime update_date,
                                                          const Handler<MiniGameData>& handler) {
    return send(Url::LoadRankingHighMiniGameGrade, {{Post::Grade, grade}, {Post::Update_Date, update_date.format()}},
                handler.callbacks());
}

}  // namespace Quill::WebService
