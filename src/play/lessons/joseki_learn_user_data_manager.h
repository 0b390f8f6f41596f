#pragma once

#include "play/lessons/lesson_table.h"
#include "runtime/component.h"
#include "runtime/ui/list.h"
#include "runtime/ui/widgets.h"

class RecordSetUp;

/// The row of one lesson.
class JosekiLearnItem : public Button {
public:
    JosekiLearnItem(Bindable& owner, const KifuData& lesson, Action tap, Action play);

    const int slot;
    /// The heading above the first lesson of a chapter.
    Label josekiChapterText{*this, "josekiChapterText", hidden};

private:
    Label titleText{*this, "titleText"};
    Label descriptionText{*this, "descriptionText"};
    /// Whether the lesson has been opened before, and the mark that says so.
    Property<bool> achieved{*this, "achieved"};
    Label achievedImage{*this, "achievedImage"};
    Button replay;
};

/// The list of the lessons.
class JosekiLearnUserDataManager : public Component, public LessonTable {
public:
    explicit JosekiLearnUserDataManager(RecordSetUp& setUpScreen);

    /// Selects the lesson, counted from 0, and hands it to the set-up screen.
    void KifuSlotTap(int number);
    void ReplayButton(int num);

protected:
    void onWake() override;

private:
    Weak<RecordSetUp> kifuPlaySetUpManager;
    List<JosekiLearnItem> kifuItemList{*this, "kifuItemList"};
};
