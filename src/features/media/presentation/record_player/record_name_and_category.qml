import QtQuick
import QtQuick.Layouts
import Tamsel

// The session's title in white, with a check once it is watched, and its description under it.
ColumnLayout {
    id: root
    property var record: ({})

    spacing: 14
    Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 6
        Text {
            objectName: "recordTitle"
            text: root.record.title || ""
            textFormat: Text.PlainText
            font: Theme.font(18, 700)
            color: Colours.onAccent
        }
        AppSVGImage {
            visible: root.record.watched === true
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "qrc:/assets/icons/check_circle_filled.svg"
            tint: Colours.onAccent
        }
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: root.record.description || ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        font: Theme.font(13, 400)
        color: Colours.onAccent
    }
}
