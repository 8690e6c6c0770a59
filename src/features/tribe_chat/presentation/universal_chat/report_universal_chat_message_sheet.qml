import QtQuick
import Tamsel

// The universal chat's report sheet: the tribe room's, on the universal chat's holder, with its
// own reasons grid.
ReportTribeMessageSheet {
    id: root
    reasonsGrid: Component {
        ReportUniversalChatMessageReasonsGrid {
            reasons: root.reasons
            chosenReason: root.chosenReason
            onReasonPicked: (reason) => root.reasonPicked(reason)
        }
    }
}
