import QtQuick
import Tamsel

// The universal chat's report reasons: the tribe room's grid, each reason its own widget.
ReportTribeMessageReasonsGrid {
    id: root
    reasonWidget: Component {
        UniversalChatReportReasonWidget {
            required property string modelData
            required property int index
            objectName: "reportReason" + index
            width: root.width / 2
            reason: modelData
            chosen: root.chosenReason === modelData
            onTapped: root.reasonPicked(modelData)
        }
    }
}
