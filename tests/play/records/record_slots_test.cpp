/*
 * Checks the text form of saved games, and how slots are filled, freed and kept from being
 * overwritten.
 */
#include "play/records/record_slots.h"

#include <gmock/gmock.h>

#include "shell/save_data.h"
#include "tests/support/world_test.h"

namespace {

class Slots : public WorldTest, public RecordSlots {
protected:
    const KifuLocalUserData game{.kifu = "7776FU"};
};

TEST_F(Slots, TheStoredFormIsFixedAndReadsBack) {
    // string01 holds what is easily lost in JSON: a character beyond 16 bits, which becomes a pair
    // of escapes, a backslash before letters that look like an escape, and control characters.
    const KifuLocalUserData record{.id = 3,
                                   .kifu = "7776FU",
                                   .level = -1,
                                   .string01 = "飛😀\"\\uabcd\n\x7f",
                                   .insertDatetime = *DateTime::parse("2024/05/01 21:03:17")};
    EXPECT_EQ(record.toJson(),
              R"({"id":3,"generateId":"","kifu":"7776FU","level":-1,"result":0,"playType":0,"time":0,"count":0,)"
              R"("order":0,"unique":0,"outeCount":0,"appVer":0,"int01":0,"int02":0,"int03":0,)"
              R"("string01":"\u98DB\uD83D\uDE00\"\\uabcd\n\u007F","string02":"","string03":"",)"
              R"("insertDatetime":"05/01/2024 21:03:17","insertDate":"01/01/0001 00:00:00"})");
    EXPECT_EQ(KifuLocalUserData::fromJson(record.toJson()), record);
}

TEST_F(Slots, SavingNeedsAFreeSlot) {
    for (int slot = 1; slot <= 10; ++slot) ASSERT_TRUE(KifuSave(game, std::to_string(slot)));
    EXPECT_FALSE(KifuSave(game, "one too many"));
    // Ten slots are there at first; the extension makes room for the eleventh game.
    SaveData::KifuExtention = 10;
    EXPECT_TRUE(KifuSave(game, "eleventh"));

    remove(2);
    // Removing slot 2 moves the later games down by one: the eleventh is now in slot 10, still
    // with id 11, and slot 11 is free.
    EXPECT_EQ(KifuLoad(1)->title, "1");
    EXPECT_EQ(KifuLoad(10)->title, "eleventh");
    EXPECT_EQ(KifuLoad(10)->id, 11);
    EXPECT_TRUE(isFree(11));
}

TEST_F(Slots, ABadRecordIsNeitherLoadedNorOverwritten) {
    for (const char* text : {"{", "[]", "{}", R"({"kifu":7})", R"({"kifu":"7776F"})", R"({"kifu":"7776FU9990FU"})",
                             R"({"kifu":"7776FU","string02":"1_x"})", R"({"kifu":"1913KY"})",
                             R"({"kifu":"7776FU3334FU8833UM9394FU3351UM9495FU0055OU"})"}) {
        SaveData::UserKifuRecord(1, text);
        EXPECT_FALSE(KifuLoad(1)) << text;
        EXPECT_FALSE(KifuLoadDirect(1)) << text;
        // The new game must go to another slot. The nine bad texts use up slots 2 to 10 in turn,
        // which just fits.
        EXPECT_TRUE(KifuSave(game, "next"));
        EXPECT_EQ(SaveData::UserKifuLoad(1), text);
    }
}

}  // namespace
