import QtQuick
import Tamsel

// The breathing story: a circle that grows for five seconds and shrinks for five, and the
// word to follow (inhale while it grows, exhale while it shrinks). The holder drives both.
Item {
    id: root

    property HelpStoriesCubit cubit

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: ScreenUtil.w(36)

        Item {
            width: parent.width
            height: ScreenUtil.w(230)

            Rectangle {
                objectName: "breathingCircle"
                anchors.centerIn: parent
                width: ScreenUtil.w(root.cubit ? root.cubit.circleDiameter : 30)
                height: width
                radius: width / 2
                color: Colours.storyRing
                border.color: Colours.storyRingBorder
                border.width: 2
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.width * 0.7
                    height: width
                    radius: width / 2
                    color: Colours.storyPulse
                }
            }
        }

        Text {
            objectName: "breathingWord"
            width: parent.width
            text: root.cubit ? root.cubit.breathingText : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font: Theme.font(28, 700)
            color: Colours.onAccent
        }
        Text {
            width: parent.width
            text: qsTr("Take a moment to breathe, as it helps calm your mind")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font: Theme.font(16, 400)
            color: Colours.storyCaption
        }
    }
}
