import QtQuick
import Tamsel

// The member's card: picture and name (or the anonymous placeholder), the role and the date
// of joining, and for administrators a link to the member's questionnaire answers.
Rectangle {
    id: root
    property ForumUserCubit cubit
    readonly property var member: cubit ? cubit.member : ({})

    objectName: "forumUserDetails"
    implicitHeight: row.implicitHeight + 24
    radius: 12
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(Theme.primaryColor, 0.18) }
        GradientStop { position: 1; color: Qt.alpha(Theme.primaryColor, 0.04) }
    }

    Row {
        id: row
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12
        ForumPostUserImage {
            imageUrl: root.member.picture || ""
            isAnonymous: root.member.anonymous === true
            size: 60
        }
        Column {
            width: parent.width - 72
            spacing: 6
            Row {
                spacing: 8
                Text {
                    objectName: "forumUserName"
                    text: root.member.name || ""
                    textFormat: Text.PlainText
                    font: Theme.font(14, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                Text {
                    objectName: "forumUserAnswers"
                    visible: root.cubit !== null && root.cubit.canViewAnswers
                    text: qsTr("Answers")
                    textFormat: Text.PlainText
                    font: Theme.font(12, 500)
                    color: Theme.primaryColor
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: Context.pushNamed("/user-answers", root.cubit.userId)
                    MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/user-answers", root.cubit.userId) }
                }
            }
            Text {
                objectName: "forumUserRole"
                text: root.member.roleSince || ""
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Colours.commentTime
            }
        }
    }
}
