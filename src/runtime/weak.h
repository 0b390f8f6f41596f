#pragma once

#include <concepts>
#include <memory>
#include <utility>

/// Base of everything that a `Weak` handle or a guarded callback can refer to.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { expire(); }

    bool alive() const { return *alive_; }

    /// Wraps a callback so that it is skipped once this object has gone. The wrapper takes what the callback takes,
    /// so that a caller may ask which arguments it takes.
    template <class Callback>
    auto guarded(Callback callback) const {
        return [ alive = alive_, callback = std::move(callback) ](
            auto&&... arguments) requires std::invocable<const Callback&, decltype(arguments)...> {
            if (*alive) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Makes every handle read as empty, ahead of the destructor.
    void expire() { *alive_ = false; }

private:
    template <class>
    friend class Weak;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer that reads as null once its target has gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target_(target), alive_(target ? static_cast<const Trackable*>(target)->alive_ : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
