#pragma once

/// Switches of the whole run that every layer may read.
struct RunModes {
    /// Shows the developers' controls.
    static inline bool debug = false;
    /// The account has been deleted, and nothing but quitting is left to do.
    static inline bool accountDeleted = false;
};
