#pragma once

#include <QDBusPendingReply>
#include <optional>

/// Keeps the desktop's screen saver away. On a desktop without that service, nothing happens.
class ScreenKeeper {
public:
    /// Cheap while the wish stays the same. The desktop forgets it when the program ends.
    void keepAwake(bool wanted);

private:
    /// The answer to the request in force, which names it for taking it back.
    std::optional<QDBusPendingReply<uint>> cookie_;
};
