#pragma once

#include <cstdint>
#include <string>

#include "localserver/core/calendar.h"
#include "localserver/core/database.h"
#include "localserver/core/form.h"

namespace Backend {

/// One request, as its handler sees it. The handler has the database to itself.
struct Call {
    /// The user id in `field`, for a request that acts as that user. Refuses the request unless the user is registered
    /// and the request carries their secret, so a stranger who has read the id in a list can change nothing of theirs.
    std::string sender(const std::string& field = "generate_id") const;

    /// As `sender`, but an empty id passes: a game that could not register yet still reports what happens.
    std::string senderIfNamed(const std::string& field) const;

    /// Whether the request comes from the user in `field`, for one that anyone may send but that answers or notes
    /// more for that user: true when it carries their secret, false when it carries none. Refuses, as `sender` does,
    /// one that carries a secret that is not theirs.
    bool isSender(const std::string& field = "generate_id") const;

    /// The user id in `field`, with no secret asked for: anyone may log in as, or read, a user whose id they know.
    /// Refuses the request unless the user is registered.
    std::string registered(const std::string& field) const;

    /// Adds `record` to the table with the time in `insert_datetime`, and gives its id.
    std::int64_t append(const std::string& table, Json record) const;

    /// As `append`, with the registered sender in `generate_id`.
    std::int64_t appendFromSender(const std::string& table, Json record) const;

    Database& db;
    Form form;
    Moment now;
};

}  // namespace Backend
