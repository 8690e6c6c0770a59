import QtQuick
import Tamsel

// The settings page's header: the round picture, the name and, for women, the
// verification entry (verified mark, or a framed button).
Column {
    id: root
    property var verification: ({ kind: "none", text: "" })
    signal verificationTapped()

    spacing: 10

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 96
        height: 96
        CachedImage {
            objectName: "profilePicture"
            anchors.fill: parent
            circle: true
            visible: CurrentUser.picture.length > 0
            imageUrl: CurrentUser.picture
        }
        CachedImage {
            anchors.fill: parent
            visible: CurrentUser.picture.length === 0
            circle: true
            localPicture: "qrc:/assets/images/profile_place_holder.png"
        }
    }
    Text {
        objectName: "profileName"
        width: parent.width
        text: CurrentUser.name
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font: Theme.font(18, 700)
        color: Theme.textTheme.titleLarge.color
    }
    Row {
        objectName: "verifiedEntry"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.verification.verified === true
        spacing: 6
        AppSVGImage {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "qrc:/assets/icons/verification_icon.svg"
        }
        Text {
            objectName: "verifiedText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.verification.text
            textFormat: Text.PlainText
            font: Theme.font(13, 700)
            color: Colours.profileLink
        }
    }
    Rectangle {
        objectName: "verificationButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.verification.canRequest === true
        width: Math.min(parent.width, buttonText.implicitWidth + 32)
        height: buttonText.height + 16
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.primaryColor
        Accessible.role: Accessible.Button
        Accessible.name: root.verification.text
        Accessible.onPressAction: root.verificationTapped()
        Text {
            id: buttonText
            objectName: "verificationButtonText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, root.width - 32)
            text: root.verification.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(12, 700)
            color: Theme.primaryColor
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.verificationTapped()
        }
    }
}
