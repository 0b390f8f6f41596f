#pragma once

#include <algorithm>

#include "runtime/component.h"
#include "runtime/ui/widgets.h"
#include "runtime/utf8.h"

/// Sizes the bar under a label to the length of its text, each time it is enabled.
class TextUnderLine : public Component {
public:
    static constexpr float fullWidth = 140;
    static constexpr std::size_t fullLength = 6;

    TextUnderLine(Label& label, float thickness) : target(&label), rect(*this, "underline", {0, thickness}) {}

    Weak<Label> target;
    /// The bar's width and height.
    Property<Vec2> rect;

protected:
    void onEnable() override {
        if (!target) return;
        const std::size_t length = std::min(Utf8::length(target->text.get()), fullLength);
        rect = {fullWidth * static_cast<float>(length) / fullLength, rect->y};
    }
};
