import QtQuick
import QtQuick.Layouts
import "../controls"
import "../menus"
import "../theme"

Page {
    id: page

    // The star total that the chosen difficulty's lock mark still waits for, or 0.
    property int starsAdvised: 0

    title: texts.stagesHeading
    back: ui.Home
    actions: TextButton { model: ui.TutorialTumeshogi; caption: texts.stagesTutorial }

    ButtonRow {
        model: ui.difficultChangeButtonList
        spacing: Theme.gap - 4

        Repeater {
            model: ui.difficultChangeButtonList.rows

            TabButton {
                model: entry
                caption: [texts.stagesEasy, texts.stagesNormal, texts.stagesHard, texts.stagesMaster][index]
                icon: entry.locked ? "lock" : entry.releaseStars > 0 ? "star" : ""
                iconSize: 13
                padding: 4
                fontSize: Theme.bodySize - 1
                onSelectedChanged: if (selected) page.starsAdvised = entry.locked ? entry.releaseStars : 0
                Component.onCompleted: selectedChanged()
            }
        }
    }
    RowLayout {
        Layout.topMargin: -4
        Layout.bottomMargin: -4
        spacing: 4

        Label { Layout.rightMargin: 4; model: ui.difficultNameText; color: Theme.gold; font.bold: true }
        Icon { size: 14; name: "star"; tint: Theme.gold }
        Label { model: ui.difficultNumText; color: Theme.muted; font.pixelSize: Theme.smallSize }
        Caption {
            Layout.fillWidth: true
            text: page.starsAdvised > 0 ? texts.stagesAdvice.arg(page.starsAdvised) : ""
            color: Theme.muted
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignRight
        }
    }
    RowGrid {
        id: stages
        model: ui.stageNodeList
        rowHeight: 84
        emptyText: texts.stagesEmpty
        delegate: StageButton { node: entry; width: stages.rowWidth; height: stages.rowHeight }
    }
    Pager {
        previous: ui.leftButton
        next: ui.rightButton

        Label { Layout.alignment: Qt.AlignHCenter; model: ui.stageRangeText; font.bold: true }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4

            Icon { size: 14; name: "star"; tint: Theme.gold }
            Label { model: ui.starNumText; color: Theme.muted; font.pixelSize: Theme.smallSize + 1 }
        }
    }
}
