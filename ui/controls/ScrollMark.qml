import QtQuick
import QtQuick.Templates as T
import "../theme"

// Shows where a view stands in its contents, whenever there is more than fits.
T.ScrollIndicator {
    implicitWidth: 4
    visible: size < 0.999
    minimumSize: 0.08
    contentItem: Surface {
        radius: width / 2
        color: Theme.muted
        opacity: 0.5
    }
}
