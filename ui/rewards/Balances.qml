import QtQuick
import QtQuick.Layouts
import "../controls"
import "../theme"

RowLayout {
    spacing: Theme.margin

    Amount { label: ui.diamondBalance }
    Amount { label: ui.sakinBalance; art: "coin_copper" }
}
