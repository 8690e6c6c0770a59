import QtQuick
import Tamsel

// A join request: the applicant and their achievements, the question, the request's text and,
// for a member who may answer it, Accept and Reject, in a centred box as wide as what it holds
// (at most its own width), padding 12.
Item {
    id: root
    property string senderName
    property string cups
    property string days
    property string adminMessage
    property string requestId
    property bool canAnswer: false
    property int answering: 0
    signal answered(bool accept)

    implicitHeight: requestBox.height
    Rectangle {
        id: requestBox
        objectName: "joinRequest"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, requestColumn.implicitWidth + 24)
        height: requestColumn.implicitHeight + 24
        radius: 12
        color: Colours.joinedEvent
        Column {
            id: requestColumn
            readonly property real room: root.width - 24
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 12
            // The applicant and their achievements.
            Row {
                objectName: "joinRequestApplicant"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                JoinMessageSenderWidget {
                    anchors.verticalCenter: parent.verticalCenter
                    maxWidth: requestColumn.room - achievements.width - parent.spacing
                    name: root.senderName
                }
                JoinMessageCupsWidget {
                    id: achievements
                    anchors.verticalCenter: parent.verticalCenter
                    cups: root.cups
                    days: root.days
                }
            }
            Text {
                objectName: "joinRequestQuestion"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, requestColumn.room)
                visible: root.canAnswer
                text: qsTr("Do you accept join request?")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.font(13, 400)
                color: Colours.textOnLight
            }
            JoinMessageContainer {
                anchors.horizontalCenter: parent.horizontalCenter
                maxWidth: requestColumn.room
                text: root.adminMessage
            }
            JoinTribeMessageActions {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.canAnswer && root.requestId.length > 0
                requestId: root.requestId
                answering: root.answering
                onAnswered: (accept) => root.answered(accept)
            }
        }
    }
}
