import QtQuick
import "../../controls"

ModalDialog {
    model: ui
    title: texts.rateThanksTitle
    message: texts.rateThanks

    PrimaryButton { model: ui.DialogPositive3; caption: texts.close }
}
