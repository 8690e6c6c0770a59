import QtQuick
import QtMultimedia
import Tamsel

// A post's picture or video. The picture is fitted inside with rounded corners (a shimmer
// while it loads, the application icon when it cannot be had). A video loads nothing until
// its play mark is pressed: a long feed never opens a player per card.
Item {
    id: root
    property string url
    property bool isVideo: false
    property bool playing: false

    implicitHeight: isVideo ? width * 9 / 16 : Math.min(width * 0.75, 320)
    width: parent ? parent.width : 300

    CachedImage {
        objectName: "postImage"
        visible: !root.isVideo
        anchors.fill: parent
        imageUrl: root.isVideo ? "" : root.url
        borderRadius: 12
        fit: Image.PreserveAspectCrop
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Post picture")
    }
    Rectangle {
        objectName: "postVideo"
        visible: root.isVideo
        anchors.fill: parent
        radius: 12
        color: Colours.videoBackdrop
        clip: true
        Loader {
            anchors.fill: parent
            active: root.playing
            sourceComponent: Item {
                MediaPlayer {
                    id: player
                    source: WidgetKit.playableFromServer(root.url)
                    videoOutput: output
                    audioOutput: AudioOutput {}
                    Component.onCompleted: play()
                }
                VideoOutput { id: output; anchors.fill: parent }
                MouseArea {
                    anchors.fill: parent
                    onClicked: player.playbackState === MediaPlayer.PlayingState ? player.pause() : player.play()
                }
            }
        }
        Item {
            objectName: "postVideoPlay"
            visible: !root.playing
            anchors.centerIn: parent
            width: 56
            height: 56
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Play video")
            Accessible.onPressAction: root.playing = true
            Rectangle { anchors.fill: parent; radius: width / 2; color: Colours.playButtonBackground }
            AppSVGImage { anchors.centerIn: parent; width: 28; height: 28; source: "qrc:/assets/icons/play.svg"; tint: Colours.onAccent }
            MouseArea { anchors.fill: parent; onClicked: root.playing = true }
        }
    }
}
