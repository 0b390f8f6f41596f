#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/event.h"
#include "runtime/preferences.h"
#include "runtime/weak.h"

/// The language of the interface and that of the pieces' lettering.
struct Language {
    enum LANGUAGE : int { Japanese, English, Chinese };
    static constexpr std::array<std::string_view, 3> names{"Japanese", "English", "Chinese"};

    static inline LANGUAGE NowLanguage = Japanese;
    static inline LANGUAGE KomaLanguage = Japanese;

    static constexpr int followDevice = -1;
    /// The player's choices. A value that is no language reads as the default.
    static inline const Saved<int> LanguageKey{"LanguageKeySave", followDevice};
    static inline const Saved<int> KomaLanguageKey{"KomaLanguageKeySave", Japanese};

    /// Each puts the stored choice into effect, in every view and every registered label.
    static void SetLanguage();
    static void SetKomaLanguage();

    /// Calls `redraw` after either of the two above, for as long as `owner` lives.
    static void whenChanged(const Trackable& owner, Action redraw);
};

/// One text in all three languages: `constexpr LocalizedText seconds{"秒", "Seconds", "秒"};`
struct LocalizedText {
    std::string_view japanese, english, chinese;

    constexpr std::string_view in(Language::LANGUAGE language) const {
        if (language == Language::Japanese) return japanese;
        return language == Language::Chinese ? chinese : english;
    }

    /// In the language of the interface.
    std::string str() const { return std::string(in(Language::NowLanguage)); }

    /// In the language of the interface, with `number` in place of the "%1" that the text holds.
    std::string with(int number) const {
        std::string text = str();
        text.replace(text.find("%1"), 2, std::to_string(number));
        return text;
    }
};
