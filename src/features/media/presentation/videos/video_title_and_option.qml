import QtQuick
import Tamsel

// A video's title with its options button beside it.
Row {
    id: root
    property var video: ({})
    property VideosCubit cubit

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
    VideoOptionsButton {
        objectName: "videoOptions"
        anchors.verticalCenter: parent.verticalCenter
        video: root.video
        cubit: root.cubit
    }
}
