import QtQuick
import QtQuick.Controls
import QtMultimedia
import Qt5Compat.GraphicalEffects
import Tamsel

// A post's picture or video. The picture is fitted inside the width with rounded corners,
// as high as its proportions make it once it has come (a shimmer while it loads, the
// application icon covering the box when it cannot be had). The video's player is made and
// loads the video as soon as the media is made: an activity indicator while it loads, an
// error mark when it cannot, then the video in its own proportions with rounded corners and
// its controls hidden until it is tapped; on a device without a sound output it plays without
// sound. `playing` is false while it does not play; setting it false pauses it. The player goes
// with the media.
Item {
    id: root
    property string url
    property bool isVideo: false
    property bool playing: false

    // Height over width of the picture or the video, once known.
    property real pictureAspect: 0
    property real videoAspect: 0
    onUrlChanged: {
        pictureAspect = 0
        videoAspect = 0
    }
    onPlayingChanged: if (!playing && video.item) video.item.pause()

    implicitHeight: isVideo ? width * (videoAspect > 0 ? videoAspect : 9 / 16)
                            : width * (pictureAspect > 0 ? pictureAspect : 0.75)
    width: parent ? parent.width : 300

    CachedImage {
        id: picture
        objectName: "postImage"
        visible: !root.isVideo
        anchors.fill: parent
        imageUrl: root.isVideo ? "" : root.url
        borderRadius: 12
        fit: Image.PreserveAspectFit
        Accessible.role: Accessible.Graphic
        Accessible.name: qsTr("Post picture")
        // Taken at the next turn of the event loop: a picture the cache holds is ready as soon
        // as a new height asks for it, and taking its proportions then would set that height
        // again while the first change is still being made (a card bound to another post). A
        // timer of the media's own, since a call left for later (Qt.callLater) still ran after
        // the card had gone and ended the application.
        function takeAspect() {
            if (status === Image.Ready && root.pictureAspect === 0 && pictureSize.width > 0)
                root.pictureAspect = pictureSize.height / pictureSize.width
        }
        onStatusChanged: if (status === Image.Ready) aspectLater.restart()
    }
    Timer {
        id: aspectLater
        interval: 0
        onTriggered: picture.takeAspect()
    }

    Loader {
        id: video
        anchors.fill: parent
        active: root.isVideo
        sourceComponent: Item {
            id: videoView
            objectName: "postVideo"
            readonly property bool failed: player.source.toString().length === 0 || player.error !== MediaPlayer.NoError
                                           || player.mediaStatus === MediaPlayer.InvalidMedia
            readonly property bool ready: !failed && player.mediaStatus !== MediaPlayer.NoMedia
                                          && player.mediaStatus !== MediaPlayer.LoadingMedia
            property bool controlsShown: false
            function pause() { player.pause() }

            MediaPlayer {
                id: player
                objectName: "postVideoPlayer"
                source: WidgetKit.playableFromServer(root.url)
                videoOutput: output
                audioOutput: sound.output
                onPlaybackStateChanged: root.playing = playbackState === MediaPlayer.PlayingState
            }
            VideoSound { id: sound }
            Rectangle {
                id: frame
                anchors.fill: parent
                radius: 12
                color: Colours.videoBackdrop
                layer.enabled: true
                layer.effect: OpacityMask {
                    maskSource: Rectangle { width: frame.width; height: frame.height; radius: frame.radius }
                }
                VideoOutput {
                    id: output
                    anchors.fill: parent
                    visible: videoView.ready
                    fillMode: VideoOutput.PreserveAspectFit
                    onSourceRectChanged: {
                        if (sourceRect.width > 0 && sourceRect.height > 0)
                            root.videoAspect = sourceRect.height / sourceRect.width
                    }
                }
            }
            AppSpinner {
                objectName: "postVideoLoading"
                anchors.centerIn: parent
                size: 28
                visible: !videoView.ready && !videoView.failed
                running: visible
            }
            AppSVGImage {
                objectName: "postVideoError"
                anchors.centerIn: parent
                width: 32
                height: 32
                visible: videoView.failed
                source: "qrc:/assets/icons/error.svg"
                tint: Colours.onAccent
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("The video cannot be played")
            }
            // A tap shows the controls or hides them.
            MouseArea {
                anchors.fill: parent
                enabled: videoView.ready
                onClicked: videoView.controlsShown = !videoView.controlsShown
            }
            Item {
                objectName: "postVideoControls"
                anchors.fill: parent
                visible: videoView.ready && videoView.controlsShown
                Item {
                    objectName: "postVideoPlay"
                    anchors.centerIn: parent
                    width: 56
                    height: 56
                    Accessible.role: Accessible.Button
                    Accessible.name: root.playing ? qsTr("Pause video") : qsTr("Play video")
                    Accessible.onPressAction: root.playing ? player.pause() : player.play()
                    Rectangle { anchors.fill: parent; radius: width / 2; color: Colours.playButtonBackground }
                    AppSVGImage {
                        anchors.centerIn: parent
                        width: 28
                        height: 28
                        source: root.playing ? "qrc:/assets/icons/pause.svg" : "qrc:/assets/icons/play.svg"
                        tint: Colours.onAccent
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.playing ? player.pause() : player.play() }
                }
                Slider {
                    objectName: "postVideoPosition"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 8
                    from: 0
                    to: Math.max(1, player.duration)
                    value: player.position
                    enabled: player.seekable
                    Accessible.name: qsTr("Video position")
                    onMoved: player.position = value
                }
            }
        }
    }
}
