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
        CoverImage {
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
            Row {
                objectName: "videoTitleAndOption"
                width: parent.width
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 40
                    text: root.video.title || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    font: Theme.font(14, 400)
                    color: Theme.textTheme.bodyMedium.color
                }
                ItemOptionsButton {
                    objectName: "videoOptions"
                    anchors.verticalCenter: parent.verticalCenter
                    liked: root.video.liked === true
                    watched: root.watched
                    onLikeChosen: if (root.cubit) root.cubit.like(root.video.id)
                    onWatchedChosen: if (root.cubit) {
                        if (root.watched)
                            root.cubit.unwatch(root.video.id)
                        else
                            root.cubit.complete(root.video.id)
                    }
                }
            }
            Row {
                objectName: "watchedText"
                // At the reading edge, under the title.
                anchors.left: parent.left
                visible: root.watched
                spacing: 4
                AppSVGImage { width: 16; height: 16; source: "qrc:/assets/icons/circle_check.svg"; tint: Colours.brandAccentStrong }
                Text {
                    text: qsTr("Watched")
                    textFormat: Text.PlainText
                    font: Theme.font(12, 400)
                    color: Colours.brandAccentStrong
                }
            }
        }
    }
}
