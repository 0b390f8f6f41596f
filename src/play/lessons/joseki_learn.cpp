/*
 * Steps through a lesson's moves and shows the message for the position reached. The joined
 * messages are split before the stepper opens, and each turn end looks up the entry whose index is
 * the number of steps taken.
 */
#include "play/lessons/joseki_learn.h"

#include "play/lessons/lesson_table.h"
#include "runtime/input.h"
#include "runtime/text_fields.h"
#include "server/services/history.h"
#include "shell/save_data.h"

namespace {

void noteOpening(const KifuData& lesson) {
    const bool first = SaveData::JosekiLearnShownLoad(lesson.id) == 0;
    // Decided before the record is written, because the history entry sent below needs the same
    // flag.
    if (first) {
        SaveData::JosekiLearnShownRecord(lesson.id, 1);
        Preferences::save();
    }
    History::send(History::Type::LessonOpened, {first ? 1 : 0, lesson.id, lesson.playType}, lesson.string01);
}

}  // namespace

JosekiLearn::JosekiLearn() : RecordPlayer(kifuData, id, SceneName::JosekiLearnSetUp) {
    stepper.turnEndAction += [this] { MessageChange(); };
}

void JosekiLearn::open(const KifuData& lesson) {
    titleText.text = lesson.string01;
    messageStringList = TextFields::split(lesson.string02, KifuData::arraySplit);
    stepper.open(lesson.kifu, lesson.int01, lesson.count);
    noteOpening(lesson);
}

void JosekiLearn::onUpdate() {
    if (Input::pointerPressed) stepper.nudge();
}

void JosekiLearn::MessageChange() {
    const int nowPage = stepper.stepsTaken();
    // Past the end of the list the previous message stays up.
    if (nowPage >= std::ssize(messageStringList)) return;
    const bool silent = messageStringList[nowPage] == LessonTable::noMessage;
    messageText.text = silent ? "" : messageStringList[nowPage];
    messageFrame.setVisible(!silent);
    dummyTextDialog.setVisible(silent);
}

std::string JosekiLearn::MessageSkip(int now) const {
    // With 3 messages and `now` at 5 the scan begins at index 2; with 0 it does not run.
    for (int page = std::min(now, static_cast<int>(messageStringList.size())) - 1; page >= 0; --page) {
        if (messageStringList[page] != LessonTable::noMessage) return messageStringList[page];
    }
    return {};
}
