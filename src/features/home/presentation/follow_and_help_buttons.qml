import QtQuick
import Tamsel

// The daily follow-up button and the "Help!" button.
Row {
    id: root
    signal followUpTapped()
    width: parent ? parent.width : 330
    spacing: 12

    CustomButton {
        objectName: "followUpButton"
        width: (root.width - root.spacing) / 2
        text: qsTr("Follow Up")
        onTap: root.followUpTapped()
    }
    CustomButton {
        objectName: "helpButton"
        width: (root.width - root.spacing) / 2
        fillColor: Colours.warning
        text: qsTr("Help!")
        onTap: Context.pushNamed("/stories")
    }
}
