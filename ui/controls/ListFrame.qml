import QtQuick
import QtQuick.Layouts
import "../theme"

// What lists and grids share: the loading, empty and failed states, and the model's requests to scroll.
Panel {
    id: frame

    property Flickable view
    property string emptyText: texts.listEmpty
    property string failedText: texts.listFailed
    // The mark stands in the margin beside the rows.
    readonly property int markRoom: 10

    readonly property bool empty: model.rows.count === 0
    readonly property bool loading: model.status === 1
    readonly property bool failed: model.status === 2
    readonly property int scrollRequests: model.scroll[1]

    function scroll() {
        view.forceLayout()
        if (model.scroll[0] > 0) view.positionViewAtIndex(model.scroll[0], ListView.Center)
        else view.positionViewAtBeginning()
    }

    Layout.fillWidth: true
    Layout.fillHeight: true
    // Not a Timer: it may fire frames later, and undo what has been scrolled since.
    onScrollRequestsChanged: Qt.callLater(scroll)

    Spinner {
        anchors.centerIn: parent
        visible: frame.empty && frame.loading
    }
    Paragraph {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        visible: frame.empty && !frame.loading
        text: frame.failed ? frame.failedText : frame.emptyText
        color: Theme.muted
        horizontalAlignment: Text.AlignHCenter
    }
}
