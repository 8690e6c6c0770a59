import QtQuick
import Tamsel

// "Kick": asks to remove the member from the tribe.
CustomButton {
    objectName: "kickButton"
    text: qsTr("Kick")
    fillColor: Colours.destructive
}
