import QtQuick
import QtQuick.Controls
import Tamsel

// The pin dialog's title: "Edit Pinned Message" while a pin is edited, else "Pin".
Label {
    property bool editMode: false
    objectName: "tribePinDialogTitle"
    text: editMode ? qsTr("Edit Pinned Message") : qsTr("Pin")
    elide: Label.ElideRight
    padding: 20
    bottomPadding: 0
    font: Theme.font(16, 700)
    color: Theme.textTheme.bodyMedium.color
}
