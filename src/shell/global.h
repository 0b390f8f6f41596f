#pragma once

#include "runtime/event.h"
#include "runtime/preferences.h"
#include "runtime/weak.h"

/// The saved colour theme, and those who follow it.
class Global {
public:
    enum class Theme { Blue, Green, Red };

    static constexpr const char* ThemeKey = "Global.ThemeKey";

    /// The last theme set in this run.
    static inline Theme theme = Theme::Blue;

    static Theme storedTheme() { return stored; }
    /// Saves the theme and tells every handler.
    static void setTheme(Theme value);
    static void UpdateTheme();

    /// An owner has one handler, for as long as it lives: registering again replaces it and moves it to the end.
    static void RegisterTheme(const Trackable& owner, Event<Theme>::Handler handler);

private:
    struct Follower {
        Weak<const Trackable> owner;
        Event<Theme>::Handler handler;
    };

    static inline const Saved<Theme> stored{ThemeKey};
    static inline std::vector<Follower> registerTheme;
};
