import QtQuick
import Tamsel

// A universal chat message's options: copying a text message and reporting another member's.
TribeMessageActionsAnchor {
    id: root
    property bool canCopy: false
    property bool canReport: false
    signal copyChosen()
    signal reportChosen()

    objectName: "universalMessageOptions"
    PopupAccessibleName { popup: root; name: qsTr("Message options") }
    TribeMessageOptionsMenuTile {
        objectName: "universalCopyOption"
        visible: root.canCopy
        text: qsTr("Copy")
        iconSource: "qrc:/assets/icons/copy_post.svg"
        onTriggered: root.copyChosen()
    }
    TribeMessageOptionsMenuTile {
        objectName: "universalReportOption"
        visible: root.canReport
        text: qsTr("Report")
        iconSource: "qrc:/assets/icons/report_post.svg"
        onTriggered: root.reportChosen()
    }
}
