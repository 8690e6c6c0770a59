import QtQuick
import QtQuick.Controls
import Tamsel

// "/last-shield": announces a newly reached level.
Page {
    id: page
    title: qsTr("You have won a medal")
    Accessible.name: title
    property var route
    property int level: 0
    CounterPageState { id: pageState }
    readonly property var achievement: pageState.achievement(level)

    background: Rectangle { color: Theme.scaffoldBackground }

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 40
        clip: true
        Column {
            id: column
            x: 24
            y: 30
            width: parent.width - 48
            spacing: 14
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: ScreenUtil.w(220); height: width; radius: width / 2
                color: Qt.alpha(Theme.primaryColor, 0.2)
                Image { anchors.centerIn: parent; width: parent.width * 0.78; height: width
                    source: page.achievement.image; fillMode: Image.PreserveAspectFit; sourceSize.width: width }
            }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: qsTr("You have won a medal"); textFormat: Text.PlainText
                font: Theme.font(20, 800); color: Theme.primaryColor }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: qsTr("Congratulations! You have completed the challenge")
                textFormat: Text.PlainText; wrapMode: Text.Wrap; font: Theme.font(15, 600)
                color: Theme.textTheme.bodyMedium.color }
            Text { objectName: "shieldTitle"; width: parent.width; horizontalAlignment: Text.AlignHCenter
                text: page.achievement.title; textFormat: Text.PlainText; font: Theme.font(18, 800)
                color: Theme.textTheme.bodyMedium.color }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap
                text: page.achievement.description; textFormat: Text.PlainText; font: Theme.font(14, 500)
                color: Theme.hintColor }
            CustomButton { width: parent.width; text: qsTr("Ok"); onTap: Context.popRoute() }
        }
    }
}
