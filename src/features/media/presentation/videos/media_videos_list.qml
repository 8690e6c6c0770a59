import QtQuick
import Tamsel

// Video rows, one under the other with a line between two. A tap opens the video at the video service, outside the
// application.
Column {
    id: root
    property var videos: []
    property VideosCubit cubit
    Repeater {
        model: root.videos
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            width: root.width
            ListSeparator { visible: entry.index > 0 }
            MediaVideoWidget {
                width: parent.width
                video: entry.modelData
                cubit: root.cubit
            }
        }
    }
}
