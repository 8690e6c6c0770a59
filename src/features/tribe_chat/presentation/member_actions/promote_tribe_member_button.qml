import QtQuick
import Tamsel

// "Promote": asks to move the member up to the next title.
CustomButton {
    objectName: "promoteButton"
    text: qsTr("Promote")
}
