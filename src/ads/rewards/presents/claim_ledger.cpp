#include "ads/rewards/presents/claim_ledger.h"

#include "ads/rewards/presents/gift_winodw.h"
#include "server/wire/url.h"

namespace {

enum State : int { unclaimed = 0, claimed = 1, credited = 2 };

State stateOf(int id) {
    return static_cast<State>(SaveData::PresentStateLoad(id));
}

void noteClaim(int id) {
    if (stateOf(id) != unclaimed) return;
    SaveData::PresentStateRecord(id, claimed);
    SaveData::PresentOwed += 1;
    // Before the claim leaves, so that no kill can come between the two.
    Preferences::save();
}

/// Damage that leaves the answer readable mostly changes one value, and two replies seldom agree on a wrong one.
bool agrees(const Present& row, const PresentGrant& grant) {
    return grant.id == row.id && grant.elementId == row.elementId && grant.elementVolume == row.elementVolume &&
           row.elementVolume >= 0 && row.elementVolume <= ClaimLedger::mostDiamonds;
}

}  // namespace

Quill::Request ClaimLedger::claim(const Present& present, std::function<void(Answer)> answered) {
    const auto tell = [answered](Answer answer) {
        if (answered) answered(answer);
    };
    noteClaim(present.id);
    Quill::Request request = requestPresents(
        Url::RequestPresentItem,
        {.success = [present,
                     tell](Quill::JsonOperation* reply) { tell(credit(present, reply->GetJson<PresentGrant>())); },
         .failure = [tell](Quill::JsonOperation*) { tell(Answer::Refused); }},
        {{"present_id", present.id}});
    // An accepted claim is credited even when the player has left the screen by then.
    if (request) request->keepAcrossScenes();
    if (!request) tell(Answer::Refused);
    return request;
}

void ClaimLedger::settle(const PresentList& claimedList) {
    for (const Present& present : claimedList.list) {
        if (stateOf(present.id) == claimed) claim(present, {});
    }
}

ClaimLedger::Answer ClaimLedger::credit(const Present& row, const PresentGrant* grant) {
    if (!grant || !agrees(row, *grant)) return Answer::Doubtful;
    if (stateOf(row.id) != claimed) return Answer::Accepted;
    GiftWinodw::GetItem(row.presentType, row.elementId, row.elementVolume);
    SaveData::PresentStateRecord(row.id, credited);
    SaveData::PresentOwed -= 1;
    Preferences::save();
    return Answer::Accepted;
}
