#pragma once

#include <nlohmann/json.hpp>
#include <random>
#include <string>

/// Seeded chance, and damaged copies of sound data: the input that finds a reader's faults is nearly right.
class Mutator {
public:
    explicit Mutator(unsigned seed) : engine_(seed) {}

    /// From 0 up to but not including `count`.
    std::size_t below(std::size_t count) { return count == 0 ? 0 : engine_() % count; }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <class Choices>
    const auto& pick(const Choices& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }

    /// Something that a field does not expect.
    std::string oddText();

    /// Changes, drops or repeats a few bytes.
    std::string damageBytes(std::string text);
    /// Changes or drops a few members, also inside texts that hold JSON themselves.
    nlohmann::json damageValues(nlohmann::json value);
    /// Mostly keeps JSON well-formed, since a syntax error stops every reader at once.
    std::string damage(const std::string& text);

private:
    void damageOneValue(nlohmann::json& value);

    std::mt19937 engine_;
};
