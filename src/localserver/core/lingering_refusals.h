#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Backend {

/// Connections refused to make room in the table of open connections, or because none could be made, kept open out
/// of the table until their refusal has reached their senders: what a sender still sends is read and thrown away, up
/// to `mostDiscarded` bytes within `within`, since closing with it unread would reset the connection and lose the
/// refusal for a sender that reads only once it has sent its request. They hold at most `most` files, of those that
/// the table leaves to spare; beyond that a refusal is sent and its connection closed at once.
class LingeringRefusals {
public:
    using Clock = std::chrono::steady_clock;

    LingeringRefusals(int poll, std::size_t most, std::size_t mostDiscarded, std::chrono::milliseconds within);
    ~LingeringRefusals();

    LingeringRefusals(const LingeringRefusals&) = delete;
    LingeringRefusals& operator=(const LingeringRefusals&) = delete;

    /// Takes `socket`, which is not watched, over: sends what fits at once of `refusal`, which may be empty when it is
    /// out already, shuts the write side and keeps the connection until its sender closes it, it has sent too much or
    /// `deadline` passes. Closed at once instead when `linger` is false or as many linger as may.
    void add(int socket, const std::string& refusal, bool linger, Clock::time_point deadline,
             std::size_t discarded = 0);
    void add(int socket, const std::string& refusal) { add(socket, refusal, true, Clock::now() + within); }
    bool contains(int socket) const { return lingering.contains(socket); }
    /// Reads and throws away what has come on `socket`.
    void serve(int socket);
    void closeOverdue(Clock::time_point now);
    void closeAll();
    std::optional<Clock::time_point> nextDeadline() const;
    std::size_t size() const { return lingering.size(); }

private:
    struct Lingering {
        Clock::time_point deadline;
        std::size_t discarded = 0;
    };

    /// Closes `socket`, reset when `reset`, so that what the system still holds of it is dropped.
    void close(int socket, bool reset);

    const int poll;
    const std::size_t most;
    const std::size_t mostDiscarded;
    const std::chrono::milliseconds within;
    std::map<int, Lingering> lingering;
    std::set<std::pair<Clock::time_point, int>> deadlines;
};

}  // namespace Backend
