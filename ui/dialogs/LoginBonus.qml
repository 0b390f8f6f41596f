import QtQuick
import QtQuick.Layouts
import "../controls"
import "../rewards"
import "../theme"

ModalDialog {
    model: ui
    title: texts.rewardsLoginBonus

    Paragraph {
        model: ui.totalText
        color: Theme.gold
        font.pixelSize: Theme.largeSize
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Panel {
        model: ui.bonusCoin
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 4 * 78 + 3 * 8
        implicitHeight: 2 * 92 + 8

        Repeater {
            model: ui.bonusCoin.rows
            // Four days in the first row, and three centred under them.
            delegate: LoginDay {
                model: entry
                number: index + 1
                x: (index < 4 ? index : index - 3.5) * (width + 8)
                y: index < 4 ? 0 : height + 8
            }
        }
    }
    Paragraph { model: ui.continuousText; color: Theme.muted; horizontalAlignment: Text.AlignHCenter }
    Paragraph { model: ui.coinGetText; font.bold: true; horizontalAlignment: Text.AlignHCenter }
    PrimaryButton { model: ui.Close; caption: texts.ok }
}
