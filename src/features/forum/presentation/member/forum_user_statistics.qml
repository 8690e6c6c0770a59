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
            // One statistic: its icon, its label and its value over the chart picture.
            Rectangle {
                required property var modelData
                required property int index
                objectName: "forumStatistic" + index
                width: (root.width - 24) / 4
                height: card.implicitHeight + 16
                radius: 10
                color: Theme.cardColor
                Column {
                    id: card
                    anchors.centerIn: parent
                    width: parent.width - 12
                    spacing: 4
                    AppSVGImage {
                        objectName: "forumStatisticIcon"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 24
                        height: 24
                        source: modelData.icon
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: modelData.label
                        textFormat: Text.PlainText
                        font: Theme.font(12, 400)
                        color: Theme.textTheme.bodyMedium.color
                    }
                    Item {
                        width: parent.width
                        height: 30
                        Image {
                            objectName: "forumStatisticGraph"
                            anchors.fill: parent
                            source: "qrc:/assets/images/graph.png"
                            fillMode: Image.Stretch
                            sourceSize: Qt.size(240, 120)
                            smooth: true
                        }
                        Text {
                            objectName: "forumStatisticValue"
                            anchors.centerIn: parent
                            text: modelData.value
                            textFormat: Text.PlainText
                            font: Theme.font(16, 700)
                            color: Theme.primaryColor
                        }
                    }
                }
            }
        }
    }
}
