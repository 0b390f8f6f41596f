#pragma once

#include <optional>
#include <string>

#include "play/records/kifu_local_user_data.h"

/// The games kept on the device, in slots numbered from 1 to `SaveData::UserKifuMax()`.
struct RecordSlots {
    /// Stores the game in the first free slot and gives its number; nothing when there is none.
    static std::optional<int> KifuSave(KifuLocalUserData klud, const std::string& title);
    /// Tells the server the number of a slot that was saved. Only once the store holds the game on the disk: a save
    /// that the disk refused is taken back, and the server would count a slot that the device does not have.
    static void KifuSaved(int slot);
    /// Overwrites whatever the slot held.
    static void KifuSaveDirect(const KifuLocalUserData& klud, int num);

    /// Both give nothing for a free slot, and for one whose record cannot be replayed.
    static std::optional<KifuData> KifuLoad(int slot);
    static std::optional<KifuLocalUserData> KifuLoadDirect(int slot);

    static bool isFree(int slot);
    /// Frees the slot and moves every later record down by one.
    static void remove(int slot);
};
