import QtQuick
import Tamsel

// "User Statistics": posts, comments, reactions given and received.
Column {
    id: root
    property ForumUserCubit cubit
    readonly property var member: cubit ? cubit.member : ({})
    spacing: 8

    Text {
        text: qsTr("User Statistics")
        textFormat: Text.PlainText
        font: Theme.font(14, 700)
        color: Theme.textTheme.bodyMedium.color
    }
    Row {
        width: parent.width
        spacing: 8
        Repeater {
            model: [
                { label: qsTr("Posts"), value: root.member.postsCount || "0" },
                { label: qsTr("Comments"), value: root.member.commentsCount || "0" },
                { label: qsTr("Reactions"), value: root.member.likesGiven || "0" },
                { label: qsTr("Acquired"), value: root.member.likesReceived || "0" }
            ]
            Rectangle {
                required property var modelData
                width: (root.width - 24) / 4
                height: 70
                radius: 10
                color: Theme.cardColor
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.value
                        textFormat: Text.PlainText
                        font: Theme.font(16, 700)
                        color: Theme.primaryColor
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.label
                        textFormat: Text.PlainText
                        font: Theme.font(12, 400)
                        color: Theme.textTheme.bodyMedium.color
                    }
                }
            }
        }
    }
}
