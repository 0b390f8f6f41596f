#pragma once

#include <string>

#include "runtime/http.h"

/// The game's own server keeps its data on this device, so a write that its disk refused is told as the device's
/// storage, as the start-up check tells it of the same database, and not as the network.
namespace Wire {

enum class OwnStorage {
    /// No fault of the own server's storage: another failure, or another server.
    Sound,
    Full,
    /// Read-only, or refused to the game.
    NotWritable,
    /// The disk failed the write, as with an input/output error.
    Failing,
};

/// What a finished transfer says of the storage of the game's own server.
OwnStorage ownStorageOf(const Http::Transfer& transfer);

/// While the failure callbacks of a request run, in either request layer, what its transfer said; Sound at all other
/// times. A screen that tells a failure reads it there.
OwnStorage failingOwnStorage();

/// While the failure callbacks of a request of the older layer run, whether the server refused it because it does not
/// know the player that it named: it has deleted them, or never registered them.
bool failureSaysNotRegistered();

/// Likewise, whether the server refused it because it did not bring the secret of the player that it named.
bool failureSaysSecretRefused();

/// Marks the failure callbacks of `transfer` while it lives. Null for a request that has no reply.
class TellingFailure {
public:
    explicit TellingFailure(const Http::Transfer* transfer);
    ~TellingFailure();
    TellingFailure(const TellingFailure&) = delete;
    TellingFailure& operator=(const TellingFailure&) = delete;

private:
    const Http::Transfer* outer_;
};

/// The key of the text that tells the failure whose callbacks run now: `usual`, unless the own server's storage
/// refused the request. With `titled`, a key whose text is a title, with its sentence under the key and "Text".
std::string failureKey(std::string usual, bool titled = false);

}  // namespace Wire
