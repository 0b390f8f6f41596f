import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

ModalDialog {
    model: ui
    title: texts.rewardsSlotsAdded
    message: texts.rewardsSlotsNow

    Label {
        model: ui.slotCountText
        Layout.alignment: Qt.AlignHCenter
        color: Theme.gold
        font.pixelSize: Theme.displaySize
        font.bold: true
    }
    PrimaryButton { model: ui.Close; caption: texts.ok }
}
