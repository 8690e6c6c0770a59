import QtQuick
import QtQuick.Controls
import Tamsel

// Why a post is reported: the sheet's head, a divider, the six reasons in three rows of two,
// then "Report" and "Back".
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Why are you reporting this post?") }
    property ForumCubit cubit: null
    property int postId: 0

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: content.implicitHeight + 40
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Column {
        id: content
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 14
        ReportPostSheetHeader { width: parent.width }
        Rectangle { width: parent.width; height: 1; color: Theme.dividerColor }
        ReportReasonsGrid { width: parent.width; cubit: root.cubit }
        ReportPostButton {
            width: parent.width
            cubit: root.cubit
            postId: root.postId
            onBackTapped: root.close()
        }
    }
}
