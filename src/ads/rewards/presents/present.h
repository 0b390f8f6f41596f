#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/requests/json_operation.h"

/// What the server keeps in a player's present box.
struct Present {
    /// The `elementId` of diamonds, the only thing that the game credits.
    static constexpr int diamondElement = 1;

    int id = 0, senderId = 0, presentType = 0, elementId = 0, elementVolume = 0, isPending = 0;
    std::string userId, insertDatetime, presentGetTime, userMessage;
    WIRE_FIELDS(id, senderId, presentType, elementId, elementVolume, isPending, userId, insertDatetime, presentGetTime,
                userMessage)
};

/// The answer to a claim: what the server granted for the present, the same however often it is claimed.
struct PresentGrant : Quill::UtilityJsonObject {
    std::optional<int> id, elementId, elementVolume;
    WIRE_FIELDS_WITH(UtilityJsonObject, id, elementId, elementVolume)
};

struct PresentList {
    int page_max = 0;
    std::vector<Present> list;
    WIRE_FIELDS(page_max, list)
};

/// The account whose presents the requests ask about: the user id of an earlier installation when one is kept, else
/// the player's own.
std::string presentAccount();

/// Starts a request about this player's presents. Null when none could be made.
Quill::Request requestPresents(const std::string& url, Quill::Callbacks callbacks, const Wire::Pairs& more = {});
