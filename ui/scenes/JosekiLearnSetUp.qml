import QtQuick
import QtQuick.Layouts
import "../controls"
import "../replay"
import "../theme"

Page {
    title: texts.titleLessons
    back: ui.Title

    Paragraph { text: texts.lessonsNote; color: Theme.muted; font.pixelSize: Theme.smallSize + 1 }
    RowList {
        id: lessons
        model: ui.kifuItemList
        delegate: LessonRow { width: lessons.rowWidth }
    }
    RecordIdRow { visible: ui.idInputField.visible }
    MiningTools { Layout.fillHeight: false; Layout.preferredHeight: 110 }
    LoadStatus {}
    PrimaryButton { model: ui.successButton; caption: texts.lessonsStart }
}
