#pragma once

#include <sstream>
#include <string>

#include "runtime/preferences.h"

/// One member of a numbered family of saved values.
template <class T>
Saved<T> numbered(const std::string& prefix, int number) {
    return Saved<T>(prefix + std::to_string(number));
}

/// A list kept as a numbered family and a count. It may hold a value more than once.
template <class T>
class SavedList {
public:
    SavedList(std::string prefix, std::string countKey) : count(std::move(countKey)), prefix_(std::move(prefix)) {}

    const Saved<int> count;
    Saved<T> entry(int index) const { return numbered<T>(prefix_, index); }

    void add(const T& value) const {
        entry(count) = value;
        count += 1;
    }

    void clear() const {
        for (int i = 0; i < count; ++i) entry(i) = T();
        count = 0;
    }

    bool contains(const T& value) const {
        for (int i = 0; i < count; ++i) {
            if (entry(i).get() == value) return true;
        }
        return false;
    }

    /// The entries in order, with commas between them.
    std::string joined() const {
        std::ostringstream text;
        for (int i = 0; i < count; ++i) text << (i > 0 ? "," : "") << entry(i).get();
        return text.str();
    }

private:
    std::string prefix_;
};
