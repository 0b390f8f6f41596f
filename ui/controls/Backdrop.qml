import QtQuick
import "../theme"

// The background of a scene or of a full-screen panel.
Cover {
    color: Theme.indigo
}
