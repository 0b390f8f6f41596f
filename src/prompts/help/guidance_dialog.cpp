/*
 * Walks through the groups of pages: Open() shows the page at the stored position, NextStage()
 * moves it on, and a group's last page closes the sheet with the position at the start of the next
 * group.
 */
#include "prompts/help/guidance_dialog.h"

#include "runtime/log.h"

void GuidanceDialog::Open() {
    if (finished()) return;
    TextUpdate();
    sheet.show();
}

void GuidanceDialog::TextUpdate() {
    if (finished()) return;
    mainText.text = textData[state][state_index].str();
    page = state_index;
    pageCount = static_cast<int>(textData[state].size());
}

void GuidanceDialog::NextStage() {
    if (finished()) return;
    if (state_index + 1 < std::ssize(textData[state])) {
        ++state_index;
        TextUpdate();
    } else {
        ++state;
        state_index = 0;
        // A copy, because the action may set the next one.
        if (const Action finish = finishAction) finish();
        // `state` has already grown here: with four groups it is 3 after the third and 4 after the
        // fourth, and both pass.
        if (allFinishAction && state + 1 >= std::ssize(textData)) allFinishAction();
        Close();
    }
    // The turn that closes a group counts too, but only after the finish actions, which still see
    // the old count.
    ++tutorialCount;
    onPageTurned();
    Debug::Log("tutorialCount " + std::to_string(tutorialCount));
}
