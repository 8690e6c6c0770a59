import QtQuick
import Tamsel

// The report sheet's buttons: "Report" (busy while the report goes out) and "Back".
Row {
    id: root
    property ForumCubit cubit: null
    property int postId: 0
    signal backTapped()

    width: parent ? parent.width : 320
    spacing: 12
    CustomButton {
        objectName: "reportSend"
        width: (parent.width - 12) / 2
        text: qsTr("Report")
        fillColor: Colours.destructive
        isLoading: root.cubit !== null && root.cubit.reporting
        onTap: root.cubit.report(root.postId)
    }
    CustomButton {
        width: (parent.width - 12) / 2
        text: qsTr("Back")
        fillColor: Theme.colors.panelBackground
        textStyle: Theme.textTheme.bodyMedium
        onTap: root.backTapped()
    }
}
