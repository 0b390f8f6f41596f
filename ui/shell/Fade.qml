import QtQuick
import "../controls"

Cover {
    enabled: ui.swallowsTaps
    color: ui.now
}
