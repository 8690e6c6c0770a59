import QtQuick
import QtQuick.Controls
import Tamsel

// A post's menu as a scrollable bottom sheet: the entries the member may use, in their order
// (the feed holder's `menu` says which, with their labels). The entries that open a sheet or a
// dialog ask the page's menu host (PostMenuHost) through the signals.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Post options") }
    property ForumCubit cubit: null
    property int postId: 0
    // {action, label, icon} of each entry shown.
    property var entries: []

    signal editRequested(int postId)
    signal reportRequested(int postId)
    signal memberActionRequested(int postId, string action)
    signal deleteRequested(int postId)

    function entryOf(action) {
        for (const entry of root.entries) {
            if (entry.action === action)
                return entry
        }
        return null
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : 360
    // Each entry shown is 52 high.
    readonly property real entriesHeight: entries.length * 52
    height: Math.min(entriesHeight + 40, parent ? parent.height * 0.8 : 600)
    modal: true
    background: Rectangle { color: Theme.cardColor; radius: 16 }

    Flickable {
        id: menu
        objectName: "postMenu"
        // How many entries it shows.
        readonly property int count: root.entries.length
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.bottomMargin: 20
        contentWidth: width
        contentHeight: root.entriesHeight
        interactive: contentHeight > height
        clip: true
        Column {
            id: column
            width: menu.width
            PinPostButton { sheet: root }
            PostMenuButton { sheet: root; action: "edit"; onTap: { root.close(); root.editRequested(root.postId) } }
            ReportPostMenuButton { sheet: root }
            DownloadPostMediaButton { sheet: root }
            PostBookmarkButton { sheet: root }
            CopyPostLinkButton { sheet: root }
            CopyPostButton { sheet: root }
            MuteMenuButton { sheet: root }
            BanMenuButton { sheet: root }
            PartialBanMenuButton { sheet: root }
            DisablePostCommentsButton { sheet: root }
            DeletePostMenuButton { sheet: root }
        }
    }
}
