/*
 * Turns each operation into an address and a list of posted pairs and hands both to send, or to
 * sendAsUser where the call names a player. Short overloads fill in the stored user id, the
 * version or the device model and pass on to a fuller one. Registration, login and the updates of
 * the player attach keepUser, which puts the reply into Service::User, while the history calls
 * pass the caller's callbacks on untouched.
 */
#include "server/services/service.h"

#include <array>
#include <utility>

#include "server/wire/post.h"
#include "server/wire/secret.h"
#include "server/wire/url.h"

namespace Quill::WebService {
namespace {

// Counter n sits at position n - 1, the same place as its field name in Post::numberedInts. The
// two lists have to keep the same order, or a value would go to the address of one counter under
// the name of another.
constexpr std::array counterAddresses{Url::UpdateInt01, Url::UpdateInt02, Url::UpdateInt03, Url::UpdateInt04,
                                      Url::UpdateInt05, Url::UpdateInt06, Url::UpdateInt07, Url::UpdateInt08,
                                      Url::UpdateInt09, Url::UpdateInt10};

/// A request without pairs would go out as a get.
Wire::Pairs anyPair() {
    return {{"a", "a"}};
}

/// The model, which no reply shows, gets a new secret for an id from before there were secrets.
Wire::Pairs loginPairs(const std::string& generateId, int appVer) {
    return {{Post::GenerateId, generateId}, {Post::AppVer, appVer}, {Post::Model, Utility::DeviceModel()}};
}

// A null reply clears the stored player and does not leave the former one in place, so code that
// reads Service::User has to expect nothing there.
void keepUser(const User* reply) {
    Service::User = reply ? std::optional(*reply) : std::nullopt;
}

// Shared by the calls that change one field. The id goes in twice: once to tell sendAsUser whose
// record this is, and once as a posted pair beside the changed field.
Request changeUser(const std::string& generateId, const std::string& url, const Wire::Pair& change,
                   const Service::UserHandler& handler) {
    return sendAsUser(generateId, url, {{Post::GenerateId, generateId}, change}, handler.callbacks(keepUser));
}

}  // namespace

Request Service::LoadMain(const Handler<Main>& handler, std::span<const int> id) {
    // The ids travel joined in a single field. That pair is there even when the list is empty, so
    // this call needs no anyPair.
    return send(Url::LoadMain, {{Post::Id, Wire::joinIds(id)}}, handler.callbacks());
}

Request Service::LoadDialog(const Handler<DialogJsonObject>& handler) {
    return send(Url::DialogLoadDialog, anyPair(), handler.callbacks());
}

Request Service::LoadServerTime(Callback success, Callback failure, std::function<void(DateTime)> result) {
    // `success` and `failure` are passed on as they are, and this third callback alone decodes the
    // reply. It owns `result`, because the reply may arrive after this function has returned.
    const auto deliver = [result = std::move(result)](JsonOperation* request) {
        const auto* reply = request->GetJson<ServerJsonObject>();
        if (result) result(reply ? reply->serverTime : DateTime());
    };
    return send(Url::LoadServerTime, anyPair(), {std::move(success), std::move(failure), deliver});
}

Request Service::UserRegister(const UserHandler& handler) {
    return UserRegister(Utility::CountryCodeSim(), "", Utility::VersionCode(), Utility::DeviceModel(), handler);
}

Request Service::UserRegister(const Wire::Text& countryCode, const Wire::Text& userName, int appVer,
                              const Wire::Text& model, const UserHandler& handler) {
    // Uses send and not sendAsUser, as there is no user id yet to send it under. The reply names
    // the new player, and keepUser holds it in memory only; nothing here writes the id or the
    // secret to the store.
    return send(
        Url::UserRegister,
        {{Post::CountryCode, countryCode}, {Post::UserName, userName}, {Post::AppVer, appVer}, {Post::Model, model}},
        handler.callbacks(keepUser));
}

Request Service::UserLogin(const UserHandler& handler) {
    return UserLogin(Utility::GenerateId(), handler);
}

Request Service::UserLogin(const std::string& generateId, const UserHandler& handler) {
    return UserLogin(generateId, Utility::VersionCode(), handler);
}

Request Service::UserLogin(const std::string& generateId, int appVer, const UserHandler& handler) {
    return sendAsUser(generateId, Url::UserLogin, loginPairs(generateId, appVer), handler.callbacks(keepUser));
}

Request Service::UserLogin(const std::string& generateId, const std::string& secret, const UserHandler& handler) {
    // Only the stored player's secret is added on its own, so this one goes after all other pairs here.
    Wire::Pairs pairs = loginPairs(generateId, Utility::VersionCode());
    pairs.emplace_back(Wire::SecretField, secret);
    return sendAsUser(generateId, Url::UserLogin, pairs, handler.callbacks(keepUser));
}

Request Service::LoadUserStatus(Result<WebService::User> success, Result<WebService::User> failure) {
    // keepUser runs first, so a `success` that reads Service::User already finds this reply there.
    const auto loaded = [success = std::move(success)](JsonOperation* request) {
        const auto* reply = request->GetJson<WebService::User>();
        keepUser(reply);
        if (success) success(reply);
    };
    const auto failed = [failure = std::move(failure)](JsonOperation*) {
        if (failure) failure(nullptr);
    };
    // The id as first argument selects the overload below, which posts the request and does not
    // touch Service::User by itself.
    return LoadUserStatus(Utility::GenerateId(), {.success = loaded, .failure = failed});
}

Request Service::LoadUserStatus(const std::string& generateId, Callbacks callbacks) {
    return sendAsUser(generateId, Url::UserLoadStatus, {{Post::GenerateId, generateId}}, std::move(callbacks));
}

Request Service::UpdateUserName(const Wire::Text& userName, const UserHandler& handler) {
    return UpdateUserName(Utility::GenerateId(), userName, handler);
}

Request Service::UpdateUserName(const std::string& generateId, const Wire::Text& userName, const UserHandler& handler) {
    return changeUser(generateId, Url::UpdateUserName, {Post::UserName, userName}, handler);
}

Request Service::UpdateCountryCode(const Wire::Text& countryCode, const UserHandler& handler) {
    return UpdateCountryCode(Utility::GenerateId(), countryCode, handler);
}

Request Service::UpdateCountryCode(const std::string& generateId, const Wire::Text& countryCode,
                                   const UserHandler& handler) {
    return changeUser(generateId, Url::UpdateCountryCode, {Post::CountryCode, countryCode}, handler);
}

Request Service::UpdateInt(int index, const std::string& generateId, int value, Callbacks callbacks) {
    // The index is used as an array position right after this, so the range has to be tested
    // first. 0 and 11 return a null request and run no callback; 3 picks counterAddresses[2],
    // which is Url::UpdateInt03.
    if (index < 1 || index > std::ssize(counterAddresses)) return nullptr;
    // Going through changeUser attaches keepUser too, so setting a counter also renews
    // Service::User.
    return changeUser(generateId, counterAddresses[index - 1], {Post::numberedInts[index - 1], value},
                      std::move(callbacks));
}

// The index comes from the constant that is called: UpdateInt04(250) becomes UpdateInt with index
// 4 and value 250. The user id is looked up at each call and is not part of the counter.
Request Service::Counter::operator()(int value, Callbacks callbacks) const {
    return UpdateInt(index, Utility::GenerateId(), value, std::move(callbacks));
}

Request Service::Counter::operator()(const std::string& generateId, int value, Callbacks callbacks) const {
    return UpdateInt(index, generateId, value, std::move(callbacks));
}

Request Service::InsertCommonHistory(const CommonHistory& event, Callbacks callbacks) {
    return send(Url::InsertCommonHistory, CommonHistoryPairs(event), std::move(callbacks));
}

Wire::Pairs Service::CommonHistoryPairs(const CommonHistory& event) {
    const Wire::Pairs head{{Post::Type, event.type},
                           {Post::String01, event.string01},
                           {Post::String02, event.string02},
                           {Post::String03, event.string03}};
    // The numbers follow the type and the strings. Their position in `event.ints` is all that
    // tells them apart, so moving one changes what it reports.
    return head + numberedInts(event.ints);
}

Request Service::UpdateUserDailyHistory(Callbacks callbacks) {
    return UpdateUserDailyHistory(Utility::GenerateId(), std::move(callbacks));
}

Request Service::UpdateUserDailyHistory(const std::string& generateId, Callbacks callbacks) {
    return sendAsUser(generateId, Url::UpdateUserDailyHistory, {{Post::GenerateId, generateId}}, std::move(callbacks));
}

// The result goes out as the number behind StageResultType, so the values of that enum are part of
// what the server receives.
Request Service::AddStageHistoryPlay(const StagePlay& play, Callbacks callbacks) {
    const Wire::Pairs head{{Post::StageId, play.stageId},
                           {Post::StageVer, play.stageVer},
                           {Post::PlayTime, play.playTime},
                           {Post::ResultType, static_cast<int>(play.resultType)}};
    return send(Url::AddStageHistoryPlay, head + numberedInts(play.ints), std::move(callbacks));
}

// Posts the stage and its version but no user id, and so goes through send, unlike the daily
// history above.
Request Service::UpdateStageHistoryContinue(int stageId, int stageVer, Callbacks callbacks) {
    return send(Url::UpdateStageHistoryContinue, {{Post::StageId, stageId}, {Post::StageVer, stageVer}},
                std::move(callbacks));
}

}  // namespace Quill::WebService
