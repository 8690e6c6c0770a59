import QtQuick
import Tamsel

// Shown while no counter runs: the invitation and the start button.
Column {
    id: root
    signal startRequested()
    spacing: 14

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: ScreenUtil.w(200)
        height: width
        source: "qrc:/assets/images/counter_rocket_large.png"
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "startTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("It's War!")
        textFormat: Text.PlainText
        font: Theme.font(24, 800)
        color: Theme.primaryColor
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTr("Start change journey now") + "\n"
              + qsTr("And discover yourself without addiction")
        textFormat: Text.PlainText
        font: Theme.font(15, 500)
        color: Theme.textTheme.bodyMedium.color
    }
    CustomButton {
        objectName: "startCounterButton"
        width: parent.width
        text: qsTr("Start Challenge Now")
        onTap: root.startRequested()
    }
}
