#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/preferences.h"
#include "runtime/utf8.h"

// Saved values that a damaged or hand-edited file may hold at any value of their type. Each is read within the bounds
// that the game itself keeps to, so that no loop, sum or field meets more than the game would have written.

/// `a + b`, stopping at the ends of int's range instead of overflowing.
constexpr int saturatingAdd(int a, int b) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::int64_t{a} + b, lowest, highest));
}

/// An integer read and written within [low, high]: a stored value beyond them reads as the nearer bound, and adding
/// stops at them. By default a count, which is never negative.
class SavedNumber {
public:
    explicit SavedNumber(std::string key, int fallback = 0, int low = 0, int high = std::numeric_limits<int>::max())
        : stored_(std::move(key), fallback), low_(low), high_(high) {}

    int get() const { return std::clamp(stored_.get(), low_, high_); }
    void set(int value) const { stored_ = std::clamp(value, low_, high_); }

    operator int() const { return get(); }
    void operator=(int value) const { set(value); }
    void operator+=(int amount) const { setWide(std::int64_t{get()} + amount); }
    void operator-=(int amount) const { setWide(std::int64_t{get()} - amount); }

    const std::string& key() const { return stored_.key(); }

private:
    void setWide(std::int64_t value) const { stored_ = static_cast<int>(std::clamp<std::int64_t>(value, low_, high_)); }

    Saved<int> stored_;
    int low_, high_;
};

/// A text read as at most `maxLength` UTF-16 units of what is stored, the limit of every field that takes it; a cut
/// never splits a character. What is written is cut the same way.
class SavedText {
public:
    SavedText(std::string key, int maxLength) : stored_(std::move(key)), maxLength_(maxLength) {}

    std::string get() const { return Utf8::left(stored_.get(), static_cast<std::size_t>(maxLength_)); }
    void set(const std::string& value) const { stored_ = Utf8::left(value, static_cast<std::size_t>(maxLength_)); }

    operator std::string() const { return get(); }
    void operator=(const std::string& value) const { set(value); }

    const std::string& key() const { return stored_.key(); }

private:
    Saved<std::string> stored_;
    int maxLength_;
};
