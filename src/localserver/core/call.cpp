#include "localserver/core/call.h"

#include <utility>

namespace Backend {

std::string Call::sender(const std::string& field) const {
    std::string id = form.nonEmptyText(field);
    if (!db.exists("SELECT 1 FROM users WHERE generate_id = ?", {id})) {
        throw Refusal(HttpStatus::Forbidden, field + " is not a registered user");
    }
    return id;
}

std::string Call::senderIfNamed(const std::string& field) const {
    return form.text(field).empty() ? "" : sender(field);
}

std::int64_t Call::append(const std::string& table, Json record) const {
    record["insert_datetime"] = now.text;
    return db.insert(table, record);
}

std::int64_t Call::appendFromSender(const std::string& table, Json record) const {
    record["generate_id"] = sender();
    return append(table, std::move(record));
}

}  // namespace Backend
