#pragma once

#include <span>

#include "runtime/component.h"
#include "runtime/ui/dialog.h"
#include "shell/language.h"

/// The paged text of a tutorial. Its pages come in groups, and each opening shows the next group. It also counts
/// which of the screen's markers points at the board; the screen places that one.
class GuidanceDialog : public Component {
public:
    using PageGroup = std::span<const LocalizedText>;

    /// Does nothing once every group has been read.
    void Open();
    void Close() { sheet.hide(); }
    bool isOpen() const { return sheet.visible(); }

    /// Turns the page. After a group's last one it runs `finishAction` and closes.
    void NextStage();
    void TextUpdate();

    void MarkerObjectUpdate(int plus) { markerCount += plus; }

    /// The screen sets it before each opening.
    Action finishAction;
    /// Also runs at the end of each of the last two groups.
    Action allFinishAction;

    int state = 0;          ///< The group.
    int state_index = 0;    ///< The page within it.
    int tutorialCount = 0;  ///< Pages turned so far.
    int markerCount = 0;

protected:
    /// The groups must outlive the dialog.
    explicit GuidanceDialog(std::span<const PageGroup> groups) : textData(groups) {}

    /// `tutorialCount` has just grown: the moment to bring up a marker.
    virtual void onPageTurned() = 0;

private:
    bool finished() const { return state >= std::ssize(textData); }

    std::span<const PageGroup> textData;

    Dialog sheet{*this, "tutorialTextDialog", "dialogs/Guidance.qml"};
    Label mainText{sheet, "mainText"};
    Property<int> page{sheet, "page"};
    Property<int> pageCount{sheet, "pageCount"};
    Button next{sheet, "NextStage", [this] { NextStage(); }};
};
