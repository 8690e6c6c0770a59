import QtQuick
import QtQuick.Controls
import Tamsel

// The actions on one comment, each listed only when the user may take it: copy, pin or
// unpin (administrators, comments only), edit (the author), delete (the author, or with the
// comment delete right), report (others, not administrators).
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Comment options") }
    property SinglePostCubit cubit
    property int commentId: -1
    property var menu: ({})

    signal editRequested(int commentId)
    signal deleteRequested(int commentId, bool mine)
    signal reportRequested(int commentId)

    function openFor(id) {
        commentId = id
        menu = cubit.menuFor(id)
        open()
    }

    // A pin that went reloads the post: the entries follow the comment as it came back.
    Connections {
        target: root.cubit
        function onPostChanged() {
            if (root.visible && root.commentId >= 0)
                root.menu = root.cubit.menuFor(root.commentId)
        }
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    height: entries.implicitHeight + 40
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Column {
        id: entries
        y: 20
        width: parent.width

        CommentMenuEntry {
            objectName: "menuCopy"
            text: qsTr("Copy")
            icon: "qrc:/assets/icons/copy_post.svg"
            onTap: root.cubit.copyComment(root.commentId)
        }
        CommentMenuEntry {
            objectName: "menuPin"
            visible: root.menu.pin === true
            busy: root.cubit !== null && root.cubit.pinning
            text: root.menu.pinned === true ? qsTr("Unpin") : qsTr("Pin")
            icon: "qrc:/assets/icons/pin_post.svg"
            onTap: if (!busy) root.cubit.togglePin(root.commentId)
        }
        CommentMenuEntry {
            objectName: "menuEdit"
            visible: root.menu.edit === true
            text: qsTr("Edit")
            icon: "qrc:/assets/icons/edit_post.svg"
            onTap: root.editRequested(root.commentId)
        }
        CommentMenuEntry {
            objectName: "menuDelete"
            visible: root.menu["delete"] === true
            text: qsTr("Delete")
            icon: "qrc:/assets/icons/delete_post.svg"
            onTap: root.deleteRequested(root.commentId, root.menu.mine === true)
        }
        CommentMenuEntry {
            objectName: "menuReport"
            visible: root.menu.report === true
            text: qsTr("Report")
            icon: "qrc:/assets/icons/report_post.svg"
            onTap: root.reportRequested(root.commentId)
        }
    }
}
