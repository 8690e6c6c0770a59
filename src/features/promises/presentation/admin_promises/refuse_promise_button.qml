import QtQuick
import Tamsel

// "Reject Promise", red on red at 20 %; it has no busy look.
CustomButton {
    height: 44
    fillColor: Qt.alpha(Colours.warning, 0.2)
    textStyle: ({ font: Theme.font(14, 700), color: Colours.warning })
    text: qsTr("Reject Promise")
}
