import QtQuick
import Tamsel

// The six report reasons in three rows of two, in the reading direction; a tap on one chooses
// it, and the marks follow the chosen reason.
Grid {
    id: root
    property ForumCubit cubit: null
    objectName: "reportReasons"
    width: parent ? parent.width : 320
    columns: 2
    rowSpacing: 8
    Repeater {
        model: root.cubit ? root.cubit.reportReasons : []
        delegate: ReportReasonWidget {
            required property string modelData
            width: root.width / 2
            reason: modelData
            chosen: root.cubit !== null && root.cubit.reportReason === modelData
            onTapped: root.cubit.selectReportReason(modelData)
        }
    }
}
