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
                { label: qsTr("Posts"), value: root.member.postsCount || "0", icon: "qrc:/assets/icons/posts.svg" },
                { label: qsTr("Comments"), value: root.member.commentsCount || "0", icon: "qrc:/assets/icons/comments.svg" },
                { label: qsTr("Reactions"), value: root.member.likesGiven || "0", icon: "qrc:/assets/icons/reactions.svg" },
                { label: qsTr("Acquired"), value: root.member.likesReceived || "0", icon: "qrc:/assets/icons/acquired.svg" }
            ]
            ForumStatisticsWidget {
                required property var modelData
                required property int index
                objectName: "forumStatistic" + index
                width: (root.width - 24) / 4
                label: modelData.label
                value: modelData.value
                icon: modelData.icon
            }
        }
    }
}
