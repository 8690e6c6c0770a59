import QtQuick
import QtQuick.Controls
import Tamsel

// Why a message is reported: the six reasons in three rows of two, then "Report" and "Back".
// The room's holder behind it gives the reasons, the chosen one and whether a report runs,
// and hears the choice and the press.
Drawer {
    id: root
    objectName: "tribeReportSheet"
    PopupAccessibleName { popup: root; name: qsTr("Why are you reporting this message?") }
    property var reasons: []
    property string chosenReason
    property bool busy: false
    signal reasonPicked(string reason)
    signal reportPressed()
    // The reasons, in three rows of two.
    property Component reasonsGrid: Component {
        ReportTribeMessageReasonsGrid {
            reasons: root.reasons
            chosenReason: root.chosenReason
            onReasonPicked: (reason) => root.reasonPicked(reason)
        }
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: content.implicitHeight + 40
    modal: true
    // Rounded at the top only: the box reaches a radius below the sheet's bottom.
    background: Item {
        clip: true
        Rectangle {
            objectName: "reportSheetBox"
            width: parent.width
            height: parent.height + radius
            radius: 16
            color: Theme.cardColor
        }
    }

    Column {
        id: content
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14
        ReportTribeMessageSheetHeader {
            width: parent.width
        }
        Loader {
            width: parent.width
            sourceComponent: root.reasonsGrid
        }
        ReportTribeMessageActions {
            width: parent.width
            busy: root.busy
            onReportPressed: root.reportPressed()
            onBackPressed: root.close()
        }
    }
}
