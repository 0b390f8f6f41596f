import QtQuick
import "../controls"
import "../rewards"

ModalDialog {
    model: ui
    title: texts.rewardsExchanged

    Gain { label: ui.gainText }
    PrimaryButton { model: ui.Close; caption: texts.ok }
}
