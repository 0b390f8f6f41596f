#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/recovery.h"
#include "runtime/store/file_write.h"

/// What is left to do of the repair that start-up found needed: damaged copies to keep aside once the repaired store
/// is on the disk, and whether the backup is to be made again from it.
struct Repair {
    bool mainAside = false, backupAside = false, newBackup = false;
    /// The findings to report once it is known where the damaged copies went.
    std::vector<Recovery::Finding> findings;
    /// Where they went; empty until then.
    std::string mainKeptAs, backupKeptAs;
    /// The repaired store is on the disk.
    bool written = false;

    /// Tells `Recovery` what the repair found, each finding with the name under which its damaged copy is kept.
    void report();
};

/// Writes the repaired store in an order that a kill at any step leaves a store from which the next start recovers
/// all that this one did: the repaired text is whole on the disk before a damaged copy is set aside, and each
/// damaged copy is given its second name before the repaired one takes its place. The repaired text, which `textOf`
/// gives with the findings to keep, holds what the repair found, so that the player is told of it even when this
/// start is cut short before they are; `untoldWritten` becomes those findings once it is in place.
Written writeRepair(StoreFile& store, Repair& repair,
                    const std::function<std::string(const std::vector<Recovery::Finding>&)>& textOf,
                    std::vector<Recovery::Finding>& untoldWritten);
