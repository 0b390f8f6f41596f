/*
 * Runs short scripts of steps against `RequestLines`, which decides whose request a worker gets
 * next, and checks the result of each `add` and `next`. A script names peers by letters and
 * requests by numbers; a small reader splits its steps into words, and the test turns them into
 * calls. Peers that are held back live in the test itself and reach the lines only through the
 * predicate given to `next`.
 */
#include "localserver/core/request_lines.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using Backend::RequestLines;

namespace {

struct Case {
    const char* what;
    RequestLines::Limits limits;
    /// Steps in order: "add PEER N" (taken), "full PEER N" (not taken), "next N" (a worker takes N), "none" (no
    /// worker takes one), "finished PEER", "released PEER", "hold PEER" (passed over from now on), "let PEER".
    std::vector<std::string> steps;
};

// Limits that a case is not about are set too high to matter. The two ways of giving back differ:
// `finished` frees a place at the workers, `released` a place in hand. In the fifth case, with 2
// in hand, `a 3` is still turned away after `finished a` and is taken only after `released a`.
const std::vector<Case> Cases{
    {"the peers take turns, whatever their order of arrival",
     {.working = 16, .workingOfPeer = 16, .inHandOfPeer = 64},
     {"add a 1", "add a 2", "add a 3", "add b 10", "add c 20", "next 1", "next 10", "next 20", "next 2", "next 3",
      "none"}},
    {"a peer that was not served last goes first",
     {.working = 16, .workingOfPeer = 16, .inHandOfPeer = 64},
     {"add a 1", "next 1", "add a 2", "add b 10", "next 10", "next 2"}},
    {"a peer has no more at the workers than its share, and another peer goes by",
     {.working = 16, .workingOfPeer = 2, .inHandOfPeer = 64},
     {"add a 1", "add a 2", "add a 3", "next 1", "next 2", "none", "add b 10", "next 10", "finished a", "next 3"}},
    {"no request is taken while all workers are busy",
     {.working = 1, .workingOfPeer = 2, .inHandOfPeer = 64},
     {"add a 1", "add b 10", "next 1", "none", "finished a", "next 10"}},
    {"a peer has no more in hand than its share, until an answer is out",
     {.working = 16, .workingOfPeer = 16, .inHandOfPeer = 2},
     {"add a 1", "add a 2", "full a 3", "add b 10", "next 1", "finished a", "full a 3", "released a", "add a 3",
      "next 10", "next 2", "next 3"}},
    {"a peer held back keeps its requests in line, and another peer goes by",
     {.working = 16, .workingOfPeer = 16, .inHandOfPeer = 64},
     {"add a 1", "add a 2", "add b 10", "hold a", "next 10", "none", "add a 3", "let a", "next 1", "next 2", "next 3"}},
    {"a peer whose requests are all released is as new",
     {.working = 16, .workingOfPeer = 1, .inHandOfPeer = 1},
     {"add a 1", "next 1", "finished a", "released a", "add a 2", "next 2", "none"}},
};

class Steps {
public:
    explicit Steps(const std::string& step) : words(step) {}
    // Gives an empty string once the step has no more words, and `number` then throws from
    // `std::stoi`.
    std::string word() {
        std::string next;
        words >> next;
        return next;
    }
    int number() { return std::stoi(word()); }

private:
    std::istringstream words;
};

TEST(RequestLines, HandsRequestsToWorkersByTurnsOfPeersWithinTheirShares) {
    for (const Case& test : Cases) {
        // New for each case, so turns and shares do not carry over.
        RequestLines lines(test.limits);
        std::set<std::string> held;
        // Looks at `held` at the moment of the call, so `hold` and `let` take effect from the next
        // `next` without telling `lines`.
        const auto mayTake = [&](const std::string& peer) { return !held.contains(peer); };
        for (const std::string& step : test.steps) {
            Steps words(step);
            const std::string verb = words.word();
            if (verb == "add" || verb == "full") {
                // Read before the call below, because the order in which the arguments of one call
                // are evaluated is not fixed.
                const std::string peer = words.word();
                EXPECT_EQ(lines.add(peer, words.number()), verb == "add") << test.what << ": " << step;
            } else if (verb == "next") {
                EXPECT_EQ(lines.next(mayTake), words.number()) << test.what << ": " << step;
            } else if (verb == "none") {
                EXPECT_EQ(lines.next(mayTake), std::nullopt) << test.what << ": " << step;
            } else if (verb == "finished") {
                lines.finished(words.word());
            } else if (verb == "released") {
                lines.released(words.word());
            } else if (verb == "hold") {
                held.insert(words.word());
            } else if (verb == "let") {
                held.erase(words.word());
            } else {
                // Ends the whole test, so a misspelt step cannot pass as one that did nothing. The
                // other checks go on after a failure.
                FAIL() << "no such step: " << step;
            }
        }
    }
}

}  // namespace
