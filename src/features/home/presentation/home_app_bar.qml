import QtQuick
import Qt.labs.lottieqt
import Tamsel

// The home page's top row: the menu, the user's picture, the notifications bell with the
// unread count, and the support animation. It mirrors with the language.
Item {
    id: root
    property HomePageState pageState
    signal menuRequested()

    width: parent ? parent.width : 360
    height: 56

    Row {
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 12
        AppSVGImage {
            objectName: "homeMenuButton"
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            source: "qrc:/assets/icons/menu.svg"
            tint: Theme.textTheme.bodyMedium.color
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Menu")
            Accessible.onPressAction: root.menuRequested()
            MouseArea { anchors.fill: parent; onClicked: root.menuRequested() }
        }
        Item {
            objectName: "homeProfilePicture"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Profile")
            Accessible.onPressAction: Context.pushNamed("/profile")
            CachedImage {
                anchors.fill: parent
                circle: true
                visible: root.pageState && root.pageState.picture !== ""
                imageUrl: root.pageState ? root.pageState.picture : ""
            }
            Image {
                anchors.fill: parent
                visible: !root.pageState || root.pageState.picture === ""
                source: "qrc:/assets/images/profile_place_holder.png"
                fillMode: Image.PreserveAspectCrop
            }
            MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/profile") }
        }
    }

    Row {
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        spacing: 10
        Item {
            objectName: "homeBell"
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Notifications")
            Accessible.onPressAction: root.pageState.openNotifications()
            AppSVGImage {
                anchors.centerIn: parent
                width: 28
                height: 28
                source: "qrc:/assets/icons/notification_bell.svg"
                tint: Theme.textTheme.bodyMedium.color
            }
            Rectangle {
                objectName: "homeBellBadge"
                visible: root.pageState !== null && root.pageState.badgeVisible
                anchors { top: parent.top; right: parent.right }
                width: Math.max(18, badgeText.implicitWidth + 8)
                height: 18
                radius: 9
                color: Colours.destructive
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: root.pageState ? String(root.pageState.unreadCount) : ""
                    textFormat: Text.PlainText
                    font: Theme.font(10, 700)
                    color: Colours.onAccent
                }
            }
            MouseArea { anchors.fill: parent; onClicked: root.pageState.openNotifications() }
        }
        Item {
            objectName: "homeSupport"
            anchors.verticalCenter: parent.verticalCenter
            width: 44
            height: 44
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Support")
            Accessible.onPressAction: Context.pushNamed("/support")
            AppLottie {
                anchors.fill: parent
                source: "qrc:/assets/lottie/support.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
            MouseArea { anchors.fill: parent; onClicked: Context.pushNamed("/support") }
        }
    }
}
