#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/ai/kp.h"

/// The KP table as the prior plus a few shared parameters for each weight. A game touches few of the table's weights,
/// but what it teaches about one, such as a silver two ranks before the king, carries over to all that are like it.
class KpModel {
public:
    KpModel();

    /// Every weight, in the table's order.
    std::vector<float> weights() const;
    /// The weights rounded and kept within their range.
    void writeTo(KpTable& table) const;

    /// One step of Adam down `gradient`, the slope of the loss for each weight. Parameters are drawn toward zero.
    void descend(std::span<const float> gradient, float stepSize);

private:
    static constexpr int maxSharing = 5;

    struct Parameter {
        float stiffness;  ///< How strongly it is drawn toward zero.
        float value = 0;
        float meanSlope = 0;
        float meanSquaredSlope = 0;
    };

    struct Weight {
        float base = 0;
        int parameterCount = 0;  ///< 0 for a fixed weight.
        std::array<int, maxSharing> parameters{};
    };

    std::vector<Parameter> parameters;
    std::vector<Weight> recipes;
};
