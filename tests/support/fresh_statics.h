#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <vector>

/// Gives every test the statics that the program started with, so that tests pass whole and in any order.
///
/// A layer is a function that names the statics of one library through `reset`. Each library's layer is an inline
/// variable in a header of tests/support, and a test program includes the header of the highest library it links.
/// Before each test, all layers run: the first time, `reset` only notes each value as it stands, since no test has
/// run yet; every later time it puts the noted value back.
namespace FreshStatics {

namespace detail {

inline std::map<const void*, std::function<void()>>& startValues() {
    static std::map<const void*, std::function<void()>> values;
    return values;
}

inline std::vector<void (*)()>& layers() {
    static std::vector<void (*)()> all;
    return all;
}

class Restorer : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        for (void (*layer)() : layers()) layer();
    }
};

template <class T>
void resetOne(T& value) {
    auto [kept, first] = startValues().try_emplace(&value);
    if (first) {
        kept->second = [&value, start = value] { value = start; };
    } else {
        kept->second();
    }
}

template <class T>
void resetOne(std::atomic<T>& value) {
    auto [kept, first] = startValues().try_emplace(&value);
    if (first) {
        kept->second = [&value, start = value.load()] { value = start; };
    } else {
        kept->second();
    }
}

}  // namespace detail

template <class... T>
void reset(T&... values) {
    (detail::resetOne(values), ...);
}

/// Registers a layer; the first also hooks the restorer into the test runner.
struct Layer {
    explicit Layer(void (*layer)()) {
        if (detail::layers().empty()) testing::UnitTest::GetInstance()->listeners().Append(new detail::Restorer);
        detail::layers().push_back(layer);
    }
};

}  // namespace FreshStatics
