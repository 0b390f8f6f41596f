#pragma once

/// What the check of the server's list of banned players has found in this run.
struct BanFlags {
    static inline bool IsNG = false;
    /// The check has not been answered yet.
    static inline bool IsRanning = false;
};
