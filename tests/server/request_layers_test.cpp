/*
 * Checks how the two request layers judge a reply, call back, keep time and build their forms,
 * with a `host` whose answers the tests give by hand. A request waits in `host.transfers` until
 * `host.answer` ends it, and the frames run by `step` or `wait` then bring its callbacks. The
 * fixture's callbacks append words to `calls`, so one string shows which ran and in what order. A
 * test that reuses `calls` has to empty it between its parts.
 */
#include <gmock/gmock.h>

#include "server/requests/json_controller.h"
#include "server/requests/json_manager.h"
#include "server/services/service.h"
#include "server/userproblems/user_problem_manager.h"
#include "server/wire/secret_refusal.h"
#include "server/wire/url.h"
#include "tests/support/world_test.h"

using namespace Quill;
using namespace Quill::WebService;
using QB::Json::JsonConnectionStatus;
using QB::Json::JsonController;

namespace {

class RequestLayers : public WorldTest {
protected:
    // The scene's load action makes the JsonManager, so loading the scene again replaces it. Tests
    // rely on this when they use `JsonManager::Create` or `Instance()` without any set-up of their
    // own.
    RequestLayers() {
        World::setScenes({{"Any", "", [] { World::add<JsonManager>(); }}});
        changeScene();
    }

    static void changeScene() {
        World::loadScene("Any");
        step();
    }

    Action note(const char* what) {
        return [this, what] { calls += what; };
    }
    // The first two words end in a space, so a finished request reads "success finally" or
    // "failure finally", and a callback that runs twice or out of order changes the string.
    Callbacks noting() {
        const auto raw = [this](const char* what) { return [this, what](JsonOperation*) { calls += what; }; };
        return {raw("success "), raw("failure "), raw("finally")};
    }
    JsonController<QB::UserProblemJson> newerRequest(const std::string& url = "/a", const Wire::Pairs& pairs = {}) {
        return {url, [this](const auto&) { calls += "success"; }, note("failure"), pairs};
    }

    std::string calls;
};

// With no error, the older layer looks only at the two ends of the text: `{\xff broken}` passes,
// while a blank before `{` or a line break after `}` fails. Whether the text decodes is settled
// when `GetJson` is asked, which gives null if not. 4294967296 is 2^32, one more than 32 bits
// hold, so it does not decode.
TEST_F(RequestLayers, TheOlderLayerTakesAnyObjectForSuccessAndDecodesOnDemand) {
    struct Case {
        const char *text, *error, *calls;
        JsonOperation::Status status;
        bool decodes;
    };
    using enum JsonOperation::Status;
    for (const Case& c : std::initializer_list<Case>{
             {R"({"status":false,"userId":7,"int01":null,"unknown":[]})", "", "success finally", Pending, true},
             {R"({"userId":"seven"})", "", "success finally", Pending, false},
             {R"({"userId":4294967296})", "", "success finally", Pending, false},
             {"{\xff broken}", "", "success finally", Pending, false},
             {"{}", "500", "failure finally", WWWError, false},
             {" {}", "", "failure finally", Pending, false},
             {"{}\n", "", "failure finally", Pending, false},
             {"[]", "", "failure finally", Pending, false},
             {"", "", "failure finally", Pending, false}}) {
        SCOPED_TRACE(c.text);
        calls.clear();
        const Request request = send("/a", {}, noting());
        host.answer(c.text, c.error);
        step(2);
        EXPECT_EQ(calls, c.calls);
        // A reply that is no object runs the failure callback yet leaves the status Pending, so
        // the status alone does not tell success from failure.
        EXPECT_EQ(request->CurrentStatus(), c.status);
        EXPECT_TRUE(request->IsComplete());
        EXPECT_EQ(request->GetJson<User>() != nullptr, c.decodes);
    }
}

// A transport error outranks a good text. After that the text must begin with `{` (else JsonLack),
// decode (else JsonDeserializationFailure), and hold a true `eof` with no `error` (else Failure).
// A null `error` counts as none.
TEST_F(RequestLayers, TheNewerLayerWantsADecodedReplyWithEofAndNoError) {
    using enum JsonConnectionStatus;
    // Nesting this deep could exhaust the stack of a parser that recurses once a level, so the
    // reply has to end as an ordinary decoding failure.
    const std::string deep = R"({"userProblemList":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const auto& [text, error, status] : std::vector<std::tuple<std::string, std::string, JsonConnectionStatus>>{
             {R"({"eof":true})", "", Success},
             {R"({"eof":true,"error":null,"userProblemList":[null,{}]})", "", Success},
             {R"({"eof":false})", "", Failure},
             {R"({"eof":true,"error":"x"})", "", Failure},
             {R"({"eof":true})", "reset", WWWError},
             {R"( {"eof":true})", "", JsonLack},
             {"<html>", "", JsonLack},
             {R"({"eof":true,"userProblemList":[{"id":"x"}]})", "", JsonDeserializationFailure},
             {deep, "", JsonDeserializationFailure}}) {
        SCOPED_TRACE(text.substr(0, 60));
        calls.clear();
        const auto request = newerRequest();
        host.answer(text, error);
        step(2);
        EXPECT_EQ(request.CurrentStatus(), status);
        EXPECT_EQ(calls, status == Success ? "success" : "failure");
    }
}

TEST_F(RequestLayers, AReplyAfterTheTimeLimitIsNeverJudged) {
    const auto newer = newerRequest();
    // `Create` only prepares the request, here with a limit of 40 seconds, and `Start` sends it.
    const Request limited = JsonManager::Create("/a", noting(), {}, 40);
    limited->Start();
    const Request unlimited = send("/a", {}, {});
    wait(29.9);
    EXPECT_EQ(calls, "");
    // This brings the total to 30.1 seconds, so the newer layer's limit lies between 29.9 and
    // 30.1.
    wait(0.2);
    EXPECT_EQ(newer.CurrentStatus(), JsonConnectionStatus::TimeOut);
    EXPECT_EQ(std::exchange(calls, ""), "failure");
    wait(60);
    EXPECT_EQ(limited->CurrentStatus(), JsonOperation::Status::TimeOut);

    while (!host.transfers.empty()) host.answer(R"({"eof":true})");
    // Both layers would accept the late text, so one that still judged it for a timed-out request
    // would add a success word. Only the request without a limit takes it, some 90 seconds after
    // it was sent.
    step();
    EXPECT_EQ(calls, "failure finally");
    EXPECT_EQ(unlimited->CurrentMode(), JsonOperation::Mode::Success);
}

TEST_F(RequestLayers, OnlyTheNewerLayerOutlivesItsSceneAndThenSkipsAScreenThatHasGone) {
    send("/a", {}, noting());
    // The returned controller is dropped at once, and its failure callback still comes: the
    // request does not need the controller to live.
    newerRequest();
    // The guard ties the callback to a component of the old scene. The request itself still
    // completes after the change, but "late" is not added.
    const auto guarded = JsonController<QB::Json::JsonBase>("/a", {}, World::add<Component>().guarded(note("late")));
    changeScene();
    while (!host.transfers.empty()) host.answer("", "down");
    step();
    EXPECT_EQ(calls, "failure");
    EXPECT_TRUE(guarded.IsComplete());
}

// `then` is taken by value so that it lives in the coroutine's own frame while the routine is
// suspended.
Routine afterAFrame(std::function<void()> then) {
    co_await nextFrame();
    then();
}

/// Each failure callback of both layers gets how its request failed as a value of its own, so that a screen that
/// tells the failure later, in a routine, still tells it rightly.
TEST_F(RequestLayers, AFailureCallbackThatRunsLaterStillKnowsHowTheRequestFailed) {
    struct Case {
        const char* name;
        int status;
        std::string text;
        Wire::Failure failure;
    };
    using enum Wire::OwnStorage;
    const Case cases[]{
        {"Full", 507, "storage is full: server.sqlite", {.storage = Full}},
        {"Failing", 507, "storage is failing: disk I/O error", {.storage = Failing}},
        {"NotRegistered", 403, "user 7 is not a registered user", {.notRegistered = true}},
        {"SecretRefused", 403, "secret is wrong", {.secretRefused = true}},
        {"Down", 0, "", {}},
    };
    Http::serverAddress = "http://own";
    Http::serverIsOwn = true;
    const std::string url = Http::serverAddress + "/a";
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<std::pair<std::string, Wire::Failure>> told;
        // The failure arrives by reference and is copied into the routine's lambda, because the
        // routine runs a frame after the callback has returned.
        const auto later = [&told](std::string layer, const Wire::Failure& failure) {
            JsonManager::Instance()->startRoutine(
                afterAFrame([&told, layer, failure] { told.emplace_back(layer, failure); }));
        };
        const JsonController<QB::Json::JsonBase> newer(
            url, {}, [&later](const Wire::Failure& failure) { later("newer", failure); });
        // `failureOf` is asked inside the callback, while the operation is at hand, and only its
        // result goes on to the later routine.
        send(url, {},
             {.failure = [&later](JsonOperation* request) { later("raw", JsonOperation::failureOf(request)); }});
        const Handler<User> typed = [&later](const User* reply, const Wire::Failure& failure) {
            if (!reply) later("typed", failure);
        };
        send(url, {}, typed.callbacks());
        // Each answer takes the front transfer off the queue, so the status has to be set before
        // it.
        while (!host.transfers.empty()) {
            host.transfers.front()->status = test.status;
            host.answer(test.text, "refused");
        }
        step();
        EXPECT_TRUE(told.empty());
        step(2);
        const Wire::Failure expected = test.failure;
        EXPECT_THAT(told,
                    testing::UnorderedElementsAre(testing::Pair("newer", expected), testing::Pair("raw", expected),
                                                  testing::Pair("typed", expected)));
    }
    // These settings are static and would otherwise carry over into the tests that run after this
    // one.
    Http::serverIsOwn = false;
    Http::serverAddress.clear();
}

/// A refused secret is heard from each layer as its server gives it (the older as a 403, the newer in the reply's
/// `error`), also when the request's own callbacks never ask how it failed, and is told once a run. A request that
/// brought no secret, as before a login gives one, has none refused.
TEST_F(RequestLayers, ARefusedSecretIsHeardFromEitherLayerAndToldOnce) {
    struct Case {
        const char* name;
        bool newer, brought;
        int status;
        std::string text, error;
    };
    const std::string newerRefusal = R"({"eof":true,"error":"secret is not that of the user in generate_id"})";
    const Case cases[]{
        {"Older", false, true, 403, "secret is not that of the user in generate_id", "refused"},
        {"Newer", true, true, 200, newerRefusal, ""},
        {"OlderWithoutASecret", false, false, 403, "secret is missing; only the user in generate_id may do this",
         "refused"},
        {"NewerWithoutASecret", true, false, 200, newerRefusal, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Both flags are static, so a refusal told in one case would silence the next.
        Wire::SecretRefusal::heard = Wire::SecretRefusal::told = false;
        std::optional<Wire::Failure> failure;
        std::optional<JsonController<QB::Json::JsonBase>> newer;
        if (test.newer) {
            newer.emplace(
                "/a", [](const auto&) {}, [&failure](const Wire::Failure& why) { failure = why; });
        } else {
            send("/a", {}, noting());
        }
        // The form is written onto the waiting transfer, so the case itself decides whether a
        // secret went with the request.
        host.transfers.front()->form = Http::Form{{"generate_id", "7"}, {"secret", test.brought ? "5ec2e7" : ""}};
        host.transfers.front()->status = test.status;
        host.answer(test.text, test.error);
        step();
        if (test.newer) {
            // The failure reports a refused secret even in the case that brought none. Only the
            // shared SecretRefusal record below depends on `brought`.
            EXPECT_TRUE(failure && failure->secretRefused);
        }
        EXPECT_EQ(Wire::SecretRefusal::takeUntold(), test.brought);
        EXPECT_FALSE(Wire::SecretRefusal::takeUntold()) << "told once";
    }
}

// An absent value drops its whole pair, but an absent item within a list stays as `list=`, so the
// list keeps its length and order.
TEST_F(RequestLayers, AbsentValuesAreLeftOutAndNoPairsMakeAGet) {
    newerRequest("/a",
                 {{"none", Wire::Text()}, {"empty", ""}, {"list", std::vector<Wire::Text>{"a", {}, "b&c"}}, {"n", -1}});
    EXPECT_EQ(Http::encode(*host.answer("").form), "empty=&list=a&list=&list=b%26c&n=-1");
    QB::UserProblemManager::GetUserProblemList();
    EXPECT_FALSE(host.answer("").form);

    const Request edited = JsonManager::Create("/a", {}, {{"a", 1}, {"b", 2}});
    edited->RemoveAtWWWForm({"a"});
    edited->AddWWWForm({{"c", 3}});
    edited->Start();
    EXPECT_EQ(Http::encode(*host.answer("").form), "b=2&c=3");
}

// Both calls report failure before they return: no frame is stepped and nothing reaches
// `host.transfers`. A failed login also clears `Service::User`.
TEST_F(RequestLayers, WithoutAUserIdAnOperationOnThePlayerFailsAtOnce) {
    EXPECT_FALSE(Service::UpdateInt03(5, noting()));
    EXPECT_EQ(std::exchange(calls, ""), "failure finally");

    Service::User.emplace();
    Service::UserLogin([this](const User* user) { calls += user ? "user" : "nothing"; });
    EXPECT_EQ(calls, "nothing");
    EXPECT_FALSE(Service::User);
    EXPECT_TRUE(host.transfers.empty());
}

// Unlike an operation without a user id, these requests run no callback at all, not even
// "finally". Counters 0 and 11 are both turned away.
TEST_F(RequestLayers, WithoutAHostAnAddressOrAKnownCounterNothingHappens) {
    EXPECT_FALSE(send("", {}, noting()));
    EXPECT_FALSE(newerRequest("").IsComplete());
    EXPECT_FALSE(Service::UpdateInt(0, "id", 1, noting()));
    EXPECT_FALSE(Service::UpdateInt(11, "id", 1, noting()));
    JsonManager::Instance()->destroy();
    EXPECT_FALSE(Service::LoadMain(noting()));
    // Longer than the newer layer's 30 seconds, so a request that had quietly begun would have
    // timed out and added "failure".
    wait(31);
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(host.transfers.empty());
}

TEST_F(RequestLayers, AddressesFollowTheSettings) {
    Http::serverAddress = "http://game";
    EXPECT_EQ(Url::Account("X"), "http://game/api/Account/X");
    Settings::apply(R"({"server": {"url": {"_ranking": null,
        "_account": {"_android": {"_testMode": true, "_production": "http://real", "_testing": "http://test"}}}}})"_json);
    // `_testMode` picks `_testing` over `_production`, and the address from the settings replaces
    // the one built from `serverAddress`. A null entry, as for the ranking, leaves no base, only
    // the path.
    EXPECT_EQ(Url::Account("X"), "http://test/Account/X");
    EXPECT_EQ(Url::Ranking("X"), "/X");
}

}  // namespace
