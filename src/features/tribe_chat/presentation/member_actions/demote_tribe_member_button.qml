import QtQuick
import Tamsel

// "Downgrade": asks to move the member down a title.
CustomButton {
    objectName: "demoteButton"
    text: qsTr("Downgrade")
    fillColor: Colours.promoteButton
}
