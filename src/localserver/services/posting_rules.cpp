/*
 * Guards for handlers that post or act on a problem: each returns the checked id, or throws a
 * `Refusal` that ends the handler.
 */
#include "localserver/services/posting_rules.h"

namespace Backend {

std::string permittedAuthor(const Call& call) {
    std::string author = call.sender();
    if (call.db.exists("SELECT 1 FROM bans WHERE generate_id = ? AND active = 1", {author})) {
        throw Refusal(HttpStatus::Forbidden, "this user is banned from posting");
    }
    return author;
}

int liveProblem(const Call& call, const std::string& field, const std::string& viewer) {
    const int id = call.form.number(field);
    // State 0 never passes, 1 passes for everyone, and 2 only when the row's `generate_id` equals
    // `viewer`.
    if (!call.db.exists("SELECT 1 FROM problems WHERE id = ? AND active != 0 AND (active != 2 OR generate_id = ?)",
                        {id, viewer})) {
        throw Refusal(HttpStatus::NotFound, "no such problem");
    }
    return id;
}

}  // namespace Backend
