import QtQuick
import Tamsel

// Posting anonymously: the mark, the title and its note, and the switch.
Rectangle {
    id: root
    property CreatePostCubit cubit
    height: anonymousRow.implicitHeight + 16
    radius: 8
    color: "transparent"
    border.width: 1
    border.color: Theme.dividerColor
    Row {
        id: anonymousRow
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 8
        AppSVGImage {
            id: anonymousIcon
            objectName: "anonymousPostIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            height: 34
            source: "qrc:/assets/icons/anonymous_post.svg"
        }
        Column {
            width: parent.width - anonymousIcon.width - anonymousSwitch.width - 16
            Text {
                text: qsTr("Anonymous Post")
                textFormat: Text.PlainText
                font: Theme.font(14, 700)
                color: Theme.textTheme.bodyMedium.color
            }
            Text {
                width: parent.width
                text: qsTr("Your name will appear as anonymous when posting this post")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.font(12, 400)
                color: Theme.hintColor
            }
        }
        PrimarySwitch {
            id: anonymousSwitch
            objectName: "anonymousPostSwitch"
            anchors.verticalCenter: parent.verticalCenter
            checked: root.cubit !== null && root.cubit.anonymous
            onToggled: root.cubit.switchAnonymous()
            Accessible.name: qsTr("Anonymous Post")
        }
    }
}
