#pragma once

#include <string>

#include "runtime/component.h"
#include "runtime/ui/widgets.h"
#include "shell/language.h"

/// Gives labels the font that has the glyphs of the interface's language. The theme does the same for every label
/// that has been given none, so a screen need not ask.
class FontManager : public Component {
public:
    static inline Weak<FontManager> Incetanse;

    /// The family for Chinese.
    static std::string FontDefault() { return "Noto Sans CJK SC"; }
    /// The family for Japanese and English.
    static std::string FontChange() { return "Noto Sans CJK JP"; }

    /// The label's text is left as it is.
    void ChinieseSet(Label& text) const {
        text.font = Language::NowLanguage == Language::Chinese ? FontDefault() : FontChange();
    }

    Label* ChinieseSetProp(Label* text) const {
        if (text) ChinieseSet(*text);
        return text;
    }

protected:
    void onWake() override { Incetanse = this; }
};
