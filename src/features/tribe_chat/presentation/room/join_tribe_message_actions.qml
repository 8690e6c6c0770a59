import QtQuick
import Tamsel

// Accept and Reject under a join request; the one being answered shows a spinner
// (`answering`: 1 accepting, 2 rejecting).
Row {
    id: root
    property string requestId
    property int answering: 0
    signal answered(bool accept)

    objectName: "joinRequestActions"
    spacing: 12
    CustomButton {
        objectName: "acceptJoinRequest"
        implicitWidth: 110
        implicitHeight: 40
        text: qsTr("Accept")
        fillColor: Colours.brandAccent
        isLoading: root.answering === 1
        onTap: root.answered(true)
    }
    CustomButton {
        objectName: "rejectJoinRequest"
        implicitWidth: 110
        implicitHeight: 40
        text: qsTr("Reject")
        fillColor: Colours.declineButton
        isLoading: root.answering === 2
        onTap: root.answered(false)
    }
}
