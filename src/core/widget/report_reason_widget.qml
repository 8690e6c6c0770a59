import QtQuick
import Tamsel

// A report reason: its radio mark (teal, filled when chosen) and its label. A tap chooses it.
// The report sheets of the forum and of the tribe chats lay it out in their grids.
Item {
    id: root
    property string reason
    property bool chosen: false
    signal tapped()

    height: 36
    Accessible.role: Accessible.RadioButton
    Accessible.name: reason
    Accessible.checked: chosen
    Accessible.onPressAction: root.tapped()
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        AppSVGImage {
            objectName: "reportReasonMark"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: root.chosen ? "qrc:/assets/icons/radio_button_checked.svg"
                                : "qrc:/assets/icons/radio_button_unchecked.svg"
            tint: Colours.brandAccent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.reason
            textFormat: Text.PlainText
            font: Theme.font(13, 500)
            color: Theme.colors.strongText
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
