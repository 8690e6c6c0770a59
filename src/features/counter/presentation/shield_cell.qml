import QtQuick
import Tamsel

// One achievement: its picture and title; grey while the level is not reached.
Column {
    id: root
    property var achievement
    readonly property bool reached: achievement ? achievement.reached : false
    spacing: 4
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: ScreenUtil.w(80)
        height: width
        Image {
            id: picture
            objectName: root.reached ? "shield" : "greyShield"
            anchors.fill: parent
            source: !root.achievement ? "" : root.reached ? root.achievement.image
                                                          : PictureEffects.greyed(root.achievement.image)
            fillMode: Image.PreserveAspectFit
            sourceSize.width: width
        }
    }
    Text {
        width: ScreenUtil.w(96)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.achievement ? root.achievement.title : ""
        textFormat: Text.PlainText
        font: Theme.font(12, 600)
        color: Theme.textTheme.bodyMedium.color
    }
}
