import QtQuick
import Tamsel

// The report sheet's buttons: "Report" (busy while the report goes) and "Back".
Row {
    id: root
    property bool busy: false
    signal reportPressed()
    signal backPressed()

    spacing: 12
    CustomButton {
        objectName: "reportSend"
        width: (parent.width - 12) / 2
        text: qsTr("Report")
        fillColor: Colours.destructive
        isLoading: root.busy
        onTap: root.reportPressed()
    }
    CustomButton {
        width: (parent.width - 12) / 2
        text: qsTr("Back")
        fillColor: Theme.colors.panelBackground
        textStyle: Theme.textTheme.bodyMedium
        onTap: root.backPressed()
    }
}
