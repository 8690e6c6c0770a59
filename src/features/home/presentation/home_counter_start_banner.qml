import QtQuick
import Tamsel

// Shown while no counter runs: the invitation to start the journey; a tap opens the
// counter's start-date picker.
Rectangle {
    id: root
    signal tapped()

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("It's War! Start change journey now")
    Accessible.onPressAction: root.tapped()

    width: parent ? parent.width : 330
    height: 150
    radius: 18
    color: "transparent"

    CachedImage {
        objectName: "startBannerBackground"
        anchors.fill: parent
        localPicture: "qrc:/assets/images/start_banner_background.png"
        borderRadius: root.radius
    }

    Image {
        objectName: "startBannerRocket"
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        width: 96
        height: 120
        source: "qrc:/assets/images/counter_rocket.png"
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(192, 240)
        smooth: true
    }

    Column {
        anchors { left: parent.left; leftMargin: 112; right: parent.right; rightMargin: 52; verticalCenter: parent.verticalCenter }
        spacing: 6
        Text {
            objectName: "startBannerTitle"
            width: parent.width
            text: qsTr("It's War!")
            textFormat: Text.PlainText
            font: Theme.font(20, 800)
            color: Colours.onAccent
        }
        Text {
            width: parent.width
            text: qsTr("Start change journey now")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(14, 700)
            color: Colours.onAccent
        }
        Text {
            width: parent.width
            text: qsTr("And discover yourself without addiction")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(12, 500)
            color: Colours.onAccent
        }
    }

    AppSVGImage {
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        width: 30
        height: 30
        source: "qrc:/assets/images/start_challenge.svg"
    }

    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
