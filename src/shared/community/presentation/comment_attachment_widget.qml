import QtQuick
import Tamsel

// A comment's attachment: a picture when its type says so, else a voice comment's player.
Item {
    id: root
    property string url
    property bool isImage: true

    objectName: "commentAttachment"
    width: parent ? parent.width : 300
    implicitHeight: url.length === 0 ? 0 : root.isImage ? picture.implicitHeight : voice.implicitHeight

    Loader {
        id: picture
        objectName: "commentImage"
        active: root.url.length > 0 && root.isImage
        visible: active
        width: parent.width
        sourceComponent: PostMedia { url: root.url }
    }
    Loader {
        id: voice
        objectName: "commentAudio"
        active: root.url.length > 0 && !root.isImage
        visible: active
        width: parent.width
        sourceComponent: AudioCommentWidget { url: root.url }
    }
}
