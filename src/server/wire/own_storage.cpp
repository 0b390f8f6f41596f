#include "server/wire/own_storage.h"

namespace Wire {
namespace {

/// As the game's own server answers a request that its disk refused.
constexpr int InsufficientStorage = 507;
constexpr std::string_view FullReply = "storage is full: ";
constexpr std::string_view FailingReply = "storage is failing: ";
/// As a server of the older layer refuses a request that names a player whom it does not know.
constexpr int Forbidden = 403;
constexpr std::string_view NotRegistered = " is not a registered user";
/// As it refuses one that does not bring the secret of the player that it names.
constexpr std::string_view SecretRefused = "secret is ";

}  // namespace

OwnStorage ownStorageOf(const Http::Transfer& transfer) {
    if (!Http::serverIsOwn || Http::serverAddress.empty() || !transfer.url.starts_with(Http::serverAddress + "/") ||
        !transfer.done || transfer.status != InsufficientStorage) {
        return OwnStorage::Sound;
    }
    if (transfer.text.starts_with(FullReply)) return OwnStorage::Full;
    return transfer.text.starts_with(FailingReply) ? OwnStorage::Failing : OwnStorage::NotWritable;
}

Failure failureOf(const Http::Transfer& transfer, std::string_view refusal) {
    const bool forbidden = transfer.done && transfer.status == Forbidden;
    if (forbidden) refusal = transfer.text;
    return {.storage = ownStorageOf(transfer),
            .notRegistered = refusal.ends_with(NotRegistered),
            .secretRefused = refusal.starts_with(SecretRefused)};
}

std::string failureKey(const Failure& failure, std::string usual, bool titled) {
    switch (failure.storage) {
        case OwnStorage::Full:
            return titled ? "ownStorageFull" : "ownStorageFullText";
        case OwnStorage::NotWritable:
            return titled ? "ownStorageNotWritable" : "ownStorageNotWritableText";
        case OwnStorage::Failing:
            return titled ? "ownStorageFailing" : "ownStorageFailingText";
        case OwnStorage::Sound:
            break;
    }
    return usual;
}

}  // namespace Wire
