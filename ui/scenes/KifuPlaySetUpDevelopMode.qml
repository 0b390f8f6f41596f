import QtQuick
import "../controls"
import "../replay"

Page {
    title: texts.titleDevRecords
    back: ui.Title

    RecordIdRow { placeholder: texts.miningIds }
    MiningTools {}
    LoadStatus {}
    PrimaryButton { model: ui.successButton; caption: texts.recordOpen }
}
