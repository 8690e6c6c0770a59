import QtQuick
import Tamsel

// The kick confirmation's buttons: "Confirm" (busy while the member is removed) and "Back".
Row {
    id: root
    property TribeMemberActions actions: null
    signal backTapped()

    spacing: 10
    CustomButton {
        objectName: "kickConfirm"
        width: (parent.width - 10) / 2
        text: qsTr("Confirm")
        fillColor: Colours.destructive
        isLoading: root.actions !== null && root.actions.kicking
        onTap: root.actions.kickMember()
    }
    CustomButton {
        width: (parent.width - 10) / 2
        text: qsTr("Back")
        fillColor: Theme.colors.panelBackground
        textStyle: Theme.textTheme.bodyMedium
        onTap: root.backTapped()
    }
}
