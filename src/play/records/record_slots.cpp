/*
 * Keeps each game as a JSON text in the store, where an empty text marks a free slot. Reading
 * passes through `KifuLocalUserData`, which rejects what cannot be replayed.
 */
#include "play/records/record_slots.h"

#include "runtime/log.h"
#include "server/services/service.h"
#include "shell/save_data.h"

std::optional<int> RecordSlots::KifuSave(KifuLocalUserData klud, const std::string& title) {
    for (int slot = 1; slot <= SaveData::UserKifuMax(); ++slot) {
        if (!isFree(slot)) continue;
        klud.id = slot;
        klud.string01 = title;
        KifuSaveDirect(klud, slot);
        return slot;
    }
    return std::nullopt;
}

void RecordSlots::KifuSaved(int slot) {
    Debug::Log(std::to_string(slot) + "番目に保存しました");
    Quill::WebService::Service::UpdateInt01(slot);
}

void RecordSlots::KifuSaveDirect(const KifuLocalUserData& klud, int num) {
    SaveData::UserKifuRecord(num, klud.toJson());
}

std::optional<KifuData> RecordSlots::KifuLoad(int slot) {
    const auto stored = KifuLocalUserData::fromJson(SaveData::UserKifuLoad(slot));
    const auto game = stored ? stored->toKifuData() : std::nullopt;
    return game ? game->withCheckmates(stored->string02) : std::nullopt;
}

std::optional<KifuLocalUserData> RecordSlots::KifuLoadDirect(int slot) {
    if (isFree(slot)) Debug::Log("このスロットは空");
    // `KifuLoad` is only the test here. The record is read again in its stored form, since
    // `toKifuData` does not pass on fields, such as `generateId`, that a rename has to write back.
    return KifuLoad(slot) ? KifuLocalUserData::fromJson(SaveData::UserKifuLoad(slot)) : std::nullopt;
}

bool RecordSlots::isFree(int slot) {
    return SaveData::UserKifuLoad(slot).empty();
}

void RecordSlots::remove(int slot) {
    const int last = SaveData::UserKifuMax();
    // With 4 slots, removing 2 copies 3 to 2 and 4 to 3, then empties 4; the loop leaves `slot` at
    // the last one.
    for (; slot < last; ++slot) SaveData::UserKifuRecord(slot, SaveData::UserKifuLoad(slot + 1));
    SaveData::UserKifuRecord(slot, "");
}
