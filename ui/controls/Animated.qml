import QtQuick

// Follows an animator: `progress` runs from 0 to 1 while the clip `clipName` plays.
Item {
    id: animated

    property QtObject model
    readonly property string clipName: model.clip
    readonly property bool playing: model.playing
    readonly property int run: model.run
    property real progress: 0

    function follow() {
        if (playing) motion.restart()
        else if (motion.running) motion.complete()
    }

    visible: model.visible
    onRunChanged: follow()
    onPlayingChanged: follow()
    Component.onCompleted: follow()

    NumberAnimation on progress {
        id: motion
        running: false
        from: 0
        to: 1
        duration: animated.model.duration * 1000
    }
}
