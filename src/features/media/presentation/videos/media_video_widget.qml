import QtQuick
import Tamsel

// One video: its thumbnail (darkened with a check when watched), its title, the options
// menu and, when watched, "Watched".
Item {
    id: root
    property var video: ({})
    property VideosCubit cubit

    readonly property bool watched: video.watched === true
    height: 86
    Accessible.role: Accessible.Button
    Accessible.name: video.title || ""
    Accessible.onPressAction: open()
    function open() {
        if (root.cubit)
            root.cubit.openVideo(root.video.link || "")
    }
    MouseArea { anchors.fill: parent; onClicked: root.open() }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 12
        VideoImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            height: 70
            imageUrl: root.video.thumbnail || ""
            watched: root.watched
        }
        // The title with the options button beside it, and "Watched" under them.
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 112 - 12
            spacing: 6
            VideoTitleAndOption {
                objectName: "videoTitleAndOption"
                width: parent.width
                video: root.video
                cubit: root.cubit
            }
            WatchedText {
                objectName: "watchedText"
                // At the reading edge, under the title.
                anchors.left: parent.left
                visible: root.watched
            }
        }
    }
}
