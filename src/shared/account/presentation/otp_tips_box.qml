import QtQuick
import Qt5Compat.GraphicalEffects
import Tamsel

// Four tips for people who did not get the code, on the info background picture.
Item {
    id: root
    implicitHeight: tips.implicitHeight + 32

    Image {
        id: background
        anchors.fill: parent
        source: "qrc:/assets/images/info_background.png"
        fillMode: Image.Stretch
        visible: false
    }
    // The picture takes the box's rounded corners.
    Rectangle {
        id: corners
        anchors.fill: parent
        radius: 12
        visible: false
    }
    OpacityMask {
        anchors.fill: parent
        source: background
        maskSource: corners
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Theme.dividerColor
    }

    Column {
        id: tips
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8

        Repeater {
            model: [
                qsTr("Make sure you entered the registered email correctly"),
                qsTr("If you didn't receive the code, check your spam (junk mail) folder in your email - you'll find the code message there"),
                qsTr("Ensure there's enough storage space on your device because the code won't arrive if storage is full"),
                qsTr("Go to your email and check your messages. The code arrives instantly - you'll need to go to it, copy it, then paste it in the app. It won't come to the app by itself")
            ]
            delegate: Row {
                width: tips.width
                spacing: 8
                Text {
                    text: "\u2022"
                    font: Theme.font(14, 700)
                    color: Colours.otpTipText
                }
                Text {
                    width: parent.width - 16
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.font(13, 400)
                    color: Colours.otpTipText
                }
            }
        }
    }
}
