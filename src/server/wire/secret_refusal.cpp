/*
 * Turns refusals into state for the whole run: hear records the first one that counts, and
 * takeUntold hands it out once.
 */
#include "server/wire/secret_refusal.h"

#include <algorithm>

#include "server/wire/secret.h"

namespace Wire::SecretRefusal {
void hear(const Http::Transfer& transfer, const Failure& failure) {
    const auto isSecret = [](const Http::Field& field) {
        return field.name == SecretField && field.value && !field.value->empty();
    };
    if (!failure.secretRefused || heard) return;
    const bool brought = transfer.form && std::ranges::any_of(*transfer.form, isSecret);
    // Leaves before heard is set, so a later refusal that does count is still recorded.
    if (!brought && !holdsNone) return;
    heard = true;
    missing = !brought;
}

bool takeUntold() {
    if (!heard || told) return false;
    told = true;
    return true;
}

}  // namespace Wire::SecretRefusal
