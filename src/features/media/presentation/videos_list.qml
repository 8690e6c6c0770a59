import QtQuick
import Tamsel

// Video rows, one under the other. A tap opens the video at the video service, outside the
// application.
Column {
    id: root
    property var videos: []
    property VideosCubit cubit
    Repeater {
        model: root.videos
        delegate: VideoRow {
            required property var modelData
            width: root.width
            video: modelData
            cubit: root.cubit
        }
    }
}
