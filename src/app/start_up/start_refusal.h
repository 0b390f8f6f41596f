#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "runtime/world.h"

/// Why the game cannot run on its data folder. Nothing there has been changed; the game shows only this, in its window,
/// until the player quits.
class StartRefusal : public std::runtime_error {
public:
    enum class Reason {
        /// Another game has the data folder.
        FolderInUse,
        /// The system would not lock the data folder against a second game, as a file system without locks.
        LockFailed,
        /// Another program held the game's own server data for longer than the game waits.
        DatabaseInUse,
        DiskFull,
        ReadOnlyFolder,
        /// The system refuses the game the reading or writing of a file in the data folder.
        NoPermission,
        /// A folder or such stands where the game keeps a file.
        NotAFile,
        /// A file or such stands where the game keeps its data folder.
        NotAFolder,
        /// The system failed in another way.
        Unusable,
    };

    /// `what` is for the log; the player is told by `reason` and `place`.
    StartRefusal(Reason reason, std::filesystem::path place, const std::string& what)
        : std::runtime_error(what), reason(reason), place(std::move(place)) {}

    Reason reason;
    /// The file or folder at fault, as the player finds it.
    std::filesystem::path place;
};

/// The one screen of a game that cannot start: what stands in the way, where, and the way out.
class StartRefusalScreen : public Component {
public:
    /// What the screen tells; set by the game before it opens the screen.
    static inline std::optional<StartRefusal> refusal;

protected:
    void onStart() override;

private:
    Dialog refusalDialog{*this, "refusalDialog"};
    /// The key of the text that says what stands in the way and what to do.
    Property<std::string> sentence{refusalDialog, "sentence"};
    Property<std::string> place{refusalDialog, "place"};
    Button quit{refusalDialog, "Quit", [] { World::requestQuit(); }};
};
