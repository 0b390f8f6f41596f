#pragma once

#include <sstream>
#include <string>
#include <utility>

#include "runtime/preferences.h"
#include "shell/bounded_saves.h"

/// One member of a numbered family of saved values.
template <class T>
Saved<T> numbered(const std::string& prefix, int number) {
    return Saved<T>(prefix + std::to_string(number));
}

/// A list kept as a numbered family and a count. It may hold a value more than once, and holds at most `limit`: the
/// count is read within that, and an add beyond it is dropped. Reading skips an entry that is missing from the store,
/// as under a count that a damaged file has raised.
template <class T>
class SavedList {
public:
    SavedList(std::string prefix, std::string countKey, int limit)
        : count(std::move(countKey), 0, 0, limit), prefix_(std::move(prefix)), limit_(limit) {}

    const SavedNumber count;
    Saved<T> entry(int index) const { return numbered<T>(prefix_, index); }

    void add(const T& value) const {
        const int size = count;
        if (size >= limit_) return;
        entry(size) = value;
        count = size + 1;
    }

    void clear() const {
        for (int i = 0; i < count; ++i) entry(i) = T();
        count = 0;
    }

    bool contains(const T& value) const {
        for (int i = 0; i < count; ++i) {
            if (stored(i) && entry(i).get() == value) return true;
        }
        return false;
    }

    /// The entries in order, with commas between them.
    std::string joined() const {
        std::ostringstream text;
        const char* separator = "";
        for (int i = 0; i < count; ++i) {
            if (!stored(i)) continue;
            text << std::exchange(separator, ",") << entry(i).get();
        }
        return text.str();
    }

private:
    bool stored(int index) const { return Preferences::has(entry(index).key()); }

    std::string prefix_;
    int limit_;
};
