import QtQuick
import Tamsel

// The day a note was written: the diary icon, the day's name and its day and month.
Rectangle {
    id: root
    property string dayName
    property string dayMonth

    width: 84
    height: column.height + 16
    radius: 12
    color: Theme.colors.primaryTint

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 8
        spacing: 4
        AppSVGImage {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 24
            height: 24
            source: "qrc:/assets/icons/diary.svg"
        }
        Text {
            objectName: "noteDayName"
            width: parent.width
            text: root.dayName
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font: Theme.font(12, 700)
            color: Theme.primaryColor
        }
        Text {
            objectName: "noteDayMonth"
            width: parent.width
            text: root.dayMonth
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font: Theme.font(11, 500)
            color: Colours.noteDate // the tint behind is light in both themes
        }
    }
}
