import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

PhoneDialog {
    title: texts.shareTitle

    // Not cached: every capture has the same path.
    Image {
        property QtObject model: ui.sharedPicture

        Layout.fillWidth: true
        Layout.preferredHeight: 280
        visible: model.visible
        source: model.source ? "file://" + model.source.split("/").map(encodeURIComponent).join("/") : ""
        cache: false
        fillMode: Image.PreserveAspectFit
        sourceSize.height: 2 * Layout.preferredHeight
    }
    ScrollArea {
        Paragraph { model: ui.sharedText; color: Theme.ink; font.pixelSize: Theme.smallSize }
    }
    ButtonRow {
        PhoneButton { model: ui.closeShareSheet; caption: texts.close }
        PhoneButton { model: ui.copySharedText; caption: ui.copied ? texts.shareCopied : texts.shareCopy }
    }
}
