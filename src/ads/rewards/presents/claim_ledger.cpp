#include "ads/rewards/presents/claim_ledger.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ads/rewards/presents/gift_winodw.h"
#include "platform/utility.h"
#include "server/wire/url.h"
#include "shell/save_data.h"
#include "shell/save_failure_notice.h"
#include "shell/save_then_confirm.h"

namespace {

using nlohmann::json;

// The ledger is a JSON object with a member for each account:
//   {"credited": [present ids]}
// and, for an account that a store from before the ledger held, until the first list of its claimed presents comes:
//   {"credited": [...], "before": [ids of the claims sent since]}
// The claims in "before" are not among those that the earlier version credited.

bool isIdList(const json& list) {
    return list.is_array() && std::ranges::all_of(list, [](const json& id) { return id.is_number_integer(); });
}

bool wellFormed(const json& ledger) {
    return ledger.is_object() && std::ranges::all_of(ledger, [](const json& entry) {
               return entry.is_object() && isIdList(entry.value("credited", json())) &&
                      (!entry.contains("before") || isIdList(entry["before"]));
           });
}

bool holds(const json& list, int id) {
    return std::ranges::find(list, json(id)) != list.end();
}

json carriedOverLedger() {
    json ledger = json::object();
    const std::string account = presentAccount();
    if (Utility::inServerForm(account)) ledger[account] = {{"credited", json::array()}, {"before", json::array()}};
    return ledger;
}

/// One that does not read as a ledger, as after an edit by hand, is carried over again, which credits nothing twice.
json readLedger() {
    json ledger = json::parse(SaveData::PresentLedger.get(), nullptr, false);
    return wellFormed(ledger) ? ledger : carriedOverLedger();
}

void keep(const json& ledger) {
    SaveData::PresentLedger = ledger.dump();
}

json& entryOf(json& ledger, const std::string& account) {
    json& entry = ledger[account];
    if (!entry.is_object()) entry = {{"credited", json::array()}};
    return entry;
}

/// What an earlier version claimed and credited counts as credited; what it noted as claimed and not credited, and
/// what has been claimed since, does not.
void countEarlierClaims(json& entry, const PresentList& claimed) {
    for (const Present& present : claimed.list) {
        const bool owed = holds(entry["before"], present.id) || SaveData::PresentStateLoad(present.id) == 1;
        if (!owed && !holds(entry["credited"], present.id)) entry["credited"].push_back(present.id);
        SaveData::PresentStateForget(present.id);
    }
    Preferences::remove(SaveData::PresentOwed.key());
    entry.erase("before");
}

/// While the earlier claims of an account are not yet counted, a claim is on the disk before it leaves, so that no
/// kill can make it one of them.
bool noteClaim(const std::string& account, int id) {
    json ledger = readLedger();
    json& entry = entryOf(ledger, account);
    if (!entry.contains("before") || holds(entry["before"], id)) return true;
    return changeThenConfirm(
        [&] {
            entry["before"].push_back(id);
            keep(ledger);
        },
        {});
}

/// Damage that leaves the answer readable mostly changes one value, and two replies seldom agree on a wrong one.
bool agrees(const Present& row, const PresentGrant& grant) {
    return grant.id == row.id && grant.elementId == row.elementId && grant.elementVolume == row.elementVolume &&
           row.elementVolume >= 0 && row.elementVolume <= ClaimLedger::mostDiamonds;
}

}  // namespace

void ClaimLedger::carryOver() {
    keep(readLedger());
}

void ClaimLedger::distrust() {
    keep(carriedOverLedger());
    // Noted by a version from before the ledger as claimed and not credited: after damage, not to be believed either.
    Preferences::remove(SaveData::PresentOwed.key());
}

Quill::Request ClaimLedger::claim(const Present& present, Answered answered) {
    const auto tell = [answered](Answer answer, const Wire::Failure& failure = {}) {
        if (answered) answered(answer, failure);
    };
    const std::string account = presentAccount();
    if (!Utility::inServerForm(account)) {
        tell(Answer::Refused);
        return nullptr;
    }
    if (!noteClaim(account, present.id)) {
        tell(Answer::Unsent);
        return nullptr;
    }
    Quill::Request request = requestPresents(Url::RequestPresentItem,
                                             {.success =
                                                  [account, present, tell](Quill::JsonOperation* reply) {
                                                      tell(credit(account, present, reply->GetJson<PresentGrant>()));
                                                  },
                                              .failure =
                                                  [tell](Quill::JsonOperation* request) {
                                                      tell(Answer::Refused, Quill::JsonOperation::failureOf(request));
                                                  }},
                                             {{"present_id", present.id}});
    // An accepted claim is credited even when the player has left the screen by then.
    if (request) request->keepAcrossScenes();
    if (!request) tell(Answer::Refused);
    return request;
}

void ClaimLedger::settle(const PresentList& claimed) {
    const std::string account = presentAccount();
    if (!Utility::inServerForm(account)) return;
    json ledger = readLedger();
    json& entry = entryOf(ledger, account);
    if (entry.contains("before")) countEarlierClaims(entry, claimed);
    keep(ledger);
    for (const Present& present : claimed.list) {
        if (!holds(entry["credited"], present.id)) claim(present, {});
    }
}

ClaimLedger::Answer ClaimLedger::credit(const std::string& account, const Present& row, const PresentGrant* grant) {
    if (!grant || !agrees(row, *grant)) return Answer::Doubtful;
    json ledger = readLedger();
    json& entry = entryOf(ledger, account);
    if (holds(entry["credited"], row.id)) return Answer::Accepted;
    using enum Preferences::SaveResult;
    const Preferences::SaveResult result = Preferences::saveChange([&] {
        GiftWinodw::GetItem(row.presentType, row.elementId, row.elementVolume);
        entry["credited"].push_back(row.id);
        keep(ledger);
    });
    if (result == Saved) return Answer::Accepted;
    // The credit that the disk refused is taken back, but the claim is the server's: the present has left the list,
    // and it is credited from the list of claimed presents once a save succeeds. So nothing is said to be unchanged.
    SaveFailureNotice::tell(result, false);
    return Preferences::inFile(result) ? Answer::Accepted : Answer::Uncredited;
}
