#pragma once

#include <functional>
#include <vector>

using Action = std::function<void()>;

/// A list of handlers, called in the order they were added.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    /// An empty handler is skipped.
    void operator+=(Handler handler) {
        if (handler) handlers_.push_back(std::move(handler));
    }

    void operator()(Arguments... arguments) const {
        // A handler may change the list or destroy the event's owner.
        const auto handlers = handlers_;
        for (const Handler& handler : handlers) handler(arguments...);
    }

    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }

private:
    std::vector<Handler> handlers_;
};
