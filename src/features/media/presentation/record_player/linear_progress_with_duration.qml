import QtQuick
import QtQuick.Layouts
import Tamsel

// The progress bar with, under it, the session's length at the start and the place reached at
// the end.
ColumnLayout {
    id: root
    property RecordPlayerCubit cubit

    spacing: 14
    RecordLinearProgress {
        Layout.fillWidth: true
        cubit: root.cubit
    }
    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "totalDuration"
            text: root.cubit ? root.cubit.formatDuration(root.cubit.durationMs) : "00:00"
            textFormat: Text.PlainText
            font: Theme.font(12, 400)
            color: Colours.recordsTime
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "currentPosition"
            text: root.cubit ? root.cubit.formatDuration(root.cubit.positionMs) : "00:00"
            textFormat: Text.PlainText
            font: Theme.font(12, 400)
            color: Colours.recordsTime
        }
    }
}
