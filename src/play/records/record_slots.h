#pragma once

#include <optional>
#include <string>

#include "play/records/kifu_local_user_data.h"

/// The games kept on the device, in slots numbered from 1 to `SaveData::UserKifuMax()`.
struct RecordSlots {
    /// Stores the game in the first free slot and tells the server its number. False when there is none.
    static bool KifuSave(KifuLocalUserData klud, const std::string& title);
    /// Overwrites whatever the slot held.
    static void KifuSaveDirect(const KifuLocalUserData& klud, int num);

    /// Both give nothing for a free slot, and for one whose record cannot be replayed.
    static std::optional<KifuData> KifuLoad(int slot);
    static std::optional<KifuLocalUserData> KifuLoadDirect(int slot);

    static bool isFree(int slot);
    /// Frees the slot and moves every later record down by one.
    static void remove(int slot);
};
