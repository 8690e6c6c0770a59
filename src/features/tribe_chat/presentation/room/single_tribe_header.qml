import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// The room's header: back, the tribe's icon and name with the number of members online, on
// a raised bar, and under it the latest pinned message when there is one.
Item {
    id: root
    property SingleTribeCubit cubit
    // A tap on the tribe's name (the page opens the own-tribe sheet).
    signal nameTapped()

    width: parent ? parent.width : 360
    height: bar.height + (pinned.visible ? pinned.height : 0)
    z: 1 // the bar's shadow falls on the list below

    DropShadow {
        anchors.fill: bar
        source: bar
        verticalOffset: 2
        radius: 8
        samples: 17
        color: Colours.roomHeaderShadow
    }
    Rectangle {
        id: bar
        width: parent.width
        height: 64
        color: Theme.appBarBackground

        YellowBackArrow {
            id: back
            objectName: "backButton"
            width: 48
            height: parent.height
            anchors.left: parent.left
            onTapped: Context.popRoute()
        }

        // The room everyone shares takes this room's place.
        Item {
            id: globe
            objectName: "universalChatButton"
            width: 48
            height: parent.height
            anchors.right: parent.right
            anchors.rightMargin: 4
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Universal Chat")
            Accessible.onPressAction: Context.pushReplacementNamed("/universalChat")
            AppSVGImage {
                anchors.centerIn: parent
                width: 24
                height: 24
                source: "qrc:/assets/icons/globe.svg"
                tint: Theme.appBarForeground
            }
            MouseArea { anchors.fill: parent; onClicked: Context.pushReplacementNamed("/universalChat") }
        }

        Rectangle {
            id: nameBox
            objectName: "tribeNameBox"
            anchors.left: back.right
            anchors.right: globe.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            height: 52
            radius: 12
            color: "transparent"
            border.width: 2
            border.color: Colours.brandAccentStrong
            Accessible.role: Accessible.Button
            Accessible.name: root.cubit ? root.cubit.tribeName : ""
            Accessible.onPressAction: root.nameTapped()
            MouseArea { anchors.fill: parent; onClicked: root.nameTapped() }

            TribeNameAndOnlineCount {
                anchors.fill: parent
                tribeIcon: root.cubit ? root.cubit.tribeIcon : ""
                tribeName: root.cubit ? root.cubit.tribeName : ""
                onlineCount: root.cubit ? root.cubit.onlineCount : 0
            }
        }
    }

    PinnedMessageWidget {
        id: pinned
        anchors.top: bar.bottom
        width: parent.width
        cubit: root.cubit
    }
}
