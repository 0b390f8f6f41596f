/*
 * Builds one row for each table slot that loads and passes a chosen lesson to the set-up screen.
 * Rows and callbacks carry the slot number, so a tap loads the lesson again and marks the matching
 * row.
 */
#include "play/lessons/joseki_learn_user_data_manager.h"

#include "play/replay/record_set_up.h"
#include "shell/language.h"
#include "shell/save_data.h"

namespace {

/// By `playType`, from 1.
constexpr std::array<LocalizedText, 3> chapterStringList{{
    {"戦術", "Strategy", "战略"},
    {"囲い", "Castle", "城堡"},
    {"手筋", "Tactics", "策略"},
}};

constexpr LocalizedText openedMark{"受講済み", "Seen", "已学习"};
constexpr LocalizedText unopenedMark{"未受講", "New", "未学习"};

}  // namespace

JosekiLearnItem::JosekiLearnItem(Bindable& owner, const KifuData& lesson, Action tap, Action play)
    : Button(owner, "lesson", std::move(tap)), slot(lesson.slot), replay(*this, "Replay", std::move(play)) {
    titleText.text = lesson.title;
    descriptionText.text = lesson.string03;
    // Read once, when the row is built; a value other than 1 shows as unopened.
    achieved = SaveData::JosekiLearnShownLoad(lesson.id) == 1;
    achievedImage.text = (achieved ? openedMark : unopenedMark).str();
}

JosekiLearnUserDataManager::JosekiLearnUserDataManager(RecordSetUp& setUpScreen) : kifuPlaySetUpManager(&setUpScreen) {}

void JosekiLearnUserDataManager::onWake() {
    int chapter = 0;
    for (int slot = 0; slot < std::ssize(josekiDataList); ++slot) {
        const std::optional<KifuData> lesson = KifuLoad(slot);
        if (!lesson) continue;
        JosekiLearnItem& row = kifuItemList.add(
            *lesson, [this, slot] { KifuSlotTap(slot); }, [this, slot] { ReplayButton(slot); });
        // Chapter 1 reads entry 0; `at` throws for a `playType` outside 1 to 3.
        row.josekiChapterText.text = chapterStringList.at(lesson->playType - 1).str();
        // The exchange returns the previous row's chapter and stores this one: play types 1, 1, 2
        // give shown, hidden, shown.
        row.josekiChapterText.setVisible(std::exchange(chapter, lesson->playType) != lesson->playType);
    }
}

void JosekiLearnUserDataManager::KifuSlotTap(int number) {
    const std::optional<KifuData> lesson = KifuLoad(number);
    if (!lesson) return;
    for (const auto& row : kifuItemList) row->selected = row->slot == number;
    kifuPlaySetUpManager->LoadSuccess(*lesson);
}

void JosekiLearnUserDataManager::ReplayButton(int num) {
    // Hands this row's lesson over first, so that KifuPlayGo does not start one chosen earlier.
    KifuSlotTap(num);
    kifuPlaySetUpManager->KifuPlayGo();
}
