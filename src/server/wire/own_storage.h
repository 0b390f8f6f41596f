#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/http.h"

/// How a request failed, as far as a screen that tells the failure needs to know. The game's own server keeps its data
/// on this device, so a write that its disk refused is told as the device's storage, as the start-up check tells it of
/// the same database, and not as the network.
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

/// A plain value that each failure callback of either request layer gets, so that a callback that runs later still has
/// it. The default is a failure that says nothing more, as a time-out or a request that was never made.
struct Failure {
    OwnStorage storage = OwnStorage::Sound;
    /// The server refused the request because it does not know the player that it named: it has deleted them, or
    /// never registered them.
    bool notRegistered = false;
    /// The server refused it because it did not bring the secret of the player that it named.
    bool secretRefused = false;

    bool operator==(const Failure&) const = default;
};

/// What the reply of a finished transfer that failed says of its failure. `refusal` is the newer layer's reason, which
/// it gives in the reply's `error` with a status of success.
Failure failureOf(const Http::Transfer& transfer, std::string_view refusal = {});

/// The key of the text that tells `failure`: `usual`, unless the own server's storage refused the request. With
/// `titled`, a key whose text is a title, with its sentence under the key and "Text".
std::string failureKey(const Failure& failure, std::string usual, bool titled = false);

/// A failure callback: one that takes the `Failure`, or one that takes nothing because it tells every failure alike.
class OnFailure {
public:
    OnFailure() = default;
    template <class Callable>
    requires std::invocable<const Callable&, const Failure&> OnFailure(Callable callable)
        : call_(std::move(callable)) {}
    template <class Callable>
    requires(std::invocable<const Callable&> && !std::invocable<const Callable&, const Failure&>)
        OnFailure(Callable callable) {
        // An empty `std::function`, as a default argument, stays an empty callback.
        if constexpr (requires { callable.target_type(); }) {
            if (!callable) return;
        }
        call_ = [callable = std::move(callable)](const Failure&) { callable(); };
    }

    explicit operator bool() const { return static_cast<bool>(call_); }
    /// Without an argument, for a failure that the caller found before any reply.
    void operator()(const Failure& failure = {}) const {
        if (call_) call_(failure);
    }

private:
    std::function<void(const Failure&)> call_;
};

}  // namespace Wire
