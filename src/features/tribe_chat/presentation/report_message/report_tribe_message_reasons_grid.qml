import QtQuick
import Tamsel

// The six report reasons in three rows of two; `reasonWidget` draws each one.
Grid {
    id: root
    property var reasons: []
    property string chosenReason
    signal reasonPicked(string reason)
    property Component reasonWidget: Component {
        ReportReasonWidget {
            required property string modelData
            required property int index
            objectName: "reportReason" + index
            width: root.width / 2
            reason: modelData
            chosen: root.chosenReason === modelData
            onTapped: root.reasonPicked(modelData)
        }
    }

    objectName: "reportReasons"
    columns: 2
    rowSpacing: 8
    Repeater {
        model: root.reasons
        delegate: root.reasonWidget
    }
}
