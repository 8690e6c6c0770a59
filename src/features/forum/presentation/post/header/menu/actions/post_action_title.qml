import QtQuick
import Tamsel

// The picture of a moderator's confirmation: muted, blocked or stopped, by `action` ("mute",
// "ban" or "partial_ban").
AnimatedImage {
    id: picture
    property string action: "mute"
    objectName: "memberActionPicture"
    width: 120
    height: 120
    source: action === "mute" ? "qrc:/assets/gifs/mute.gif"
          : action === "ban" ? "qrc:/assets/gifs/block.gif" : "qrc:/assets/gifs/stop.gif"
    fillMode: Image.PreserveAspectFit
    playing: pictureGate.running
    PlaybackGate { id: pictureGate; target: picture }
}
