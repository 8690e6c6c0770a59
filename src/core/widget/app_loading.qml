import QtQuick
import Tamsel

// The loading mark, centred in its parent, in the primary colour.
Item {
    id: root
    implicitWidth: 80
    implicitHeight: 100
    anchors.centerIn: parent
    AppSpinner {
        anchors.centerIn: parent
        size: 44
        color: Theme.primaryColor
    }
}
