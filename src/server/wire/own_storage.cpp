#include "server/wire/own_storage.h"

namespace Wire {
namespace {

/// As the game's own server answers a request that its disk refused.
constexpr int InsufficientStorage = 507;
constexpr std::string_view FullReply = "storage is full: ";

OwnStorage failing = OwnStorage::Sound;

}  // namespace

OwnStorage ownStorageOf(const Http::Transfer& transfer) {
    if (!Http::serverIsOwn || Http::serverAddress.empty() || !transfer.url.starts_with(Http::serverAddress + "/") ||
        !transfer.done || transfer.status != InsufficientStorage) {
        return OwnStorage::Sound;
    }
    return transfer.text.starts_with(FullReply) ? OwnStorage::Full : OwnStorage::NotWritable;
}

OwnStorage failingOwnStorage() {
    return failing;
}

TellingFailure::TellingFailure(const Http::Transfer* transfer) : outer_(failing) {
    failing = transfer ? ownStorageOf(*transfer) : OwnStorage::Sound;
}

TellingFailure::~TellingFailure() {
    failing = outer_;
}

std::string failureKey(std::string usual, bool titled) {
    switch (failing) {
        case OwnStorage::Full:
            return titled ? "ownStorageFull" : "ownStorageFullText";
        case OwnStorage::NotWritable:
            return titled ? "ownStorageNotWritable" : "ownStorageNotWritableText";
        case OwnStorage::Sound:
            break;
    }
    return usual;
}

}  // namespace Wire
