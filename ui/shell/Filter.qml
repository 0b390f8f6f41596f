import QtQuick
import "../controls"

Cover {
    model: ui
}
