import QtQuick
import Tamsel

// The member's card: picture and name (or the anonymous placeholder), the role and the date
// of joining, and for administrators an icon that opens the member's questionnaire answers.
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
        Item {
            width: 60
            height: 60
            anchors.verticalCenter: parent.verticalCenter
            AppSVGImage {
                objectName: "forumUserAnonymousPicture"
                visible: root.member.anonymous === true
                width: 60
                height: 60
                source: "qrc:/assets/icons/anonymous.svg"
            }
            CachedImage {
                objectName: "forumUserPicture"
                visible: root.member.anonymous !== true
                anchors.fill: parent
                circle: true
                imageUrl: visible ? (root.member.picture || "") : ""
            }
        }
        Column {
            width: parent.width - 72
            spacing: 6
            Item {
                width: parent.width
                height: Math.max(nameText.implicitHeight, answersIcon.visible ? answersIcon.height : 0)
                Text {
                    id: nameText
                    objectName: "forumUserName"
                    anchors.left: parent.left
                    anchors.right: answersIcon.visible ? answersIcon.left : parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.member.name || ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.font(14, 700)
                    color: Theme.textTheme.bodyMedium.color
                }
                AppSVGImage {
                    id: answersIcon
                    objectName: "forumUserAnswers"
                    visible: root.cubit !== null && root.cubit.canViewAnswers
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22
                    height: 22
                    source: "qrc:/assets/icons/question.svg"
                    tint: Theme.primaryColor
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Answers")
                    Accessible.onPressAction: Context.pushNamed("/user-answers", root.cubit.userId)
                    MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/user-answers", root.cubit.userId) }
                }
            }
            Row {
                spacing: 6
                AppSVGImage {
                    objectName: "forumUserRoleIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "qrc:/assets/icons/forum_user.svg"
                    tint: Colours.grey
                }
                ForumUserCreateDate {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.member.roleSince || ""
                }
            }
        }
    }
}
