/*
 * Establishes which user a request acts for and writes records in that user's name. The checks all
 * read the user's row through `userNamedIn`, and a failed one throws a `Refusal`, so code after a
 * check runs only once it has passed.
 */
#include "localserver/core/call.h"

#include <utility>

#include "localserver/core/credential.h"

namespace Backend {
namespace {

/// The user's row with what the server keeps of their secret.
Json userNamedIn(const Call& call, const std::string& field) {
    const std::string id = call.form.nonEmptyText(field);
    Json found =
        call.db.rows("SELECT generate_id, secret_digest, secret_proven FROM users WHERE generate_id = ?", {id});
    if (found.empty()) throw Refusal(HttpStatus::Forbidden, field + " is not a registered user");
    return std::move(found[0]);
}

}  // namespace

std::string Call::sender(const std::string& field) const {
    const Json user = userNamedIn(*this, field);
    const std::string id = user["generate_id"];
    // Checked before the secret is read, so a user with no digest is refused whatever the request
    // carries.
    if (user["secret_digest"].is_null()) {
        throw Refusal(HttpStatus::Forbidden, "the user in " + field +
                                                 " has no secret yet; their game is given one when it logs in from "
                                                 "the device they registered on");
    }
    const std::string secretField(Credential::Field);
    const std::string secret = form.text(secretField);
    if (secret.empty()) {
        throw Refusal(HttpStatus::Forbidden, secretField + " is missing; only the user in " + field + " may do this");
    }
    if (!Credential::matches(secret, user["secret_digest"].get<std::string>())) {
        throw Refusal(HttpStatus::Forbidden, secretField + " is not that of the user in " + field);
    }
    // Notes the first successful match; later requests find the flag set and skip the write.
    if (user["secret_proven"] == 0) db.run("UPDATE users SET secret_proven = 1 WHERE generate_id = ?", {id});
    return id;
}

std::string Call::senderIfNamed(const std::string& field) const {
    return form.text(field).empty() ? "" : sender(field);
}

// With no secret the answer is false before the id is looked up, so even an unregistered id is not
// refused here. With one, `sender` throws unless it matches, and its returned id is not needed.
bool Call::isSender(const std::string& field) const {
    if (form.text(std::string(Credential::Field)).empty()) return false;
    sender(field);
    return true;
}

std::string Call::registered(const std::string& field) const {
    return userNamedIn(*this, field)["generate_id"];
}

// `record` is a copy, so the caller's own stays unchanged; a time already in `insert_datetime` is
// overwritten.
std::int64_t Call::append(const std::string& table, Json record) const {
    record["insert_datetime"] = now.text;
    return db.insert(table, record);
}

std::int64_t Call::appendFromSender(const std::string& table, Json record) const {
    // Replaces any id that the caller put in the record with the one just checked, and a refusal
    // here leaves the table untouched.
    record["generate_id"] = sender();
    return append(table, std::move(record));
}

}  // namespace Backend
