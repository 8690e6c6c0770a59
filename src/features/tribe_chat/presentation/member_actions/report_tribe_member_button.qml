import QtQuick
import Tamsel

// "Report": the member's message is reported.
CustomButton {
    objectName: "reportButton"
    text: qsTr("Report")
    fillColor: Theme.colors.panelBackground
    textStyle: Theme.textTheme.bodyMedium
}
