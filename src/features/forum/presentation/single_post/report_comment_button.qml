import QtQuick
import Tamsel

// "Report", on red, which sends the chosen reason, and "Back", which closes the sheet.
Row {
    id: root
    property SinglePostCubit cubit
    property int commentId: -1
    signal backTapped()
    spacing: 12
    CustomButton {
        objectName: "reportSend"
        width: (parent.width - 12) / 2
        text: qsTr("Report")
        fillColor: Colours.warning
        isLoading: root.cubit !== null && root.cubit.reporting
        onTap: root.cubit.report(root.commentId)
    }
    CustomButton {
        objectName: "reportBack"
        width: (parent.width - 12) / 2
        text: qsTr("Back")
        fillColor: Colours.dismissButton
        onTap: root.backTapped()
    }
}

