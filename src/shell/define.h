/*
 * Holds compile-time strings and two limits; it has no state and nothing to call.
 */
#pragma once

/// The names of shared sprites, and the bounds of a grid.
struct Define {
    static constexpr const char* WhiteSpriteName = "white";
    static constexpr const char* TutorialSpriteBaseName = "bg_tutorial_";
    static constexpr const char* IconSpriteBaceName = "user_icon_";
    static constexpr const char* FavoriteSpriteBaceName = "favorite_";
    static constexpr const char* CheckSpriteBaceName = "check_";
    // This string also begins the two below it, so a match on `g_point_` alone would take in
    // `g_point_start_` and `g_point_now_` too.
    static constexpr const char* BasePointSpriteBaceName = "g_point_";
    static constexpr const char* StartPointSpriteBaceName = "g_point_start_";
    static constexpr const char* CurrentPointSpriteBaceName = "g_point_now_";
    static constexpr const char* LineSpriteBaceName = "g_line_";

    static constexpr int GridMin = 3;
    static constexpr int GridMax = 5;
};
