import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

Cover {
    model: ui
    color: Theme.night

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 3 * Theme.margin
        spacing: Theme.margin

        Card {
            padding: 2 * Theme.margin
            spacing: Theme.margin
            color: Theme.paper

            AdMark {
                Layout.alignment: Qt.AlignHCenter
                ink: Theme.softInk
            }
            Heading {
                text: ui.video ? texts.adSampleVideo : texts.adSample
                color: Theme.ink
                font.pixelSize: Theme.displaySize
            }
            Paragraph {
                text: texts.adSampleNote
                color: Theme.softInk
                horizontalAlignment: Text.AlignHCenter
            }
        }
        Gauge {
            visible: ui.video
            fill: 1 - ui.secondsLeft / ui.duration
        }
        Caption {
            Layout.alignment: Qt.AlignHCenter
            visible: ui.video
            text: ui.secondsLeft > 0 ? texts.adRewardWait.arg(ui.secondsLeft) : texts.adRewardEarned
            color: ui.secondsLeft > 0 ? Theme.muted : Theme.gold
        }
        OutlineButton { model: ui.skipAd; caption: texts.adSkip }
        PlainButton { model: ui.closeAd; caption: texts.close; icon: "close"; iconSize: 18 }
    }
}
