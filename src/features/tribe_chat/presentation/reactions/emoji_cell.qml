import QtQuick
import Tamsel

// One emoji of the picker, highlighted when it is the user's present reaction.
Rectangle {
    id: cell
    required property var modelData
    property int selectedId: 0
    signal picked(int emojiId)

    readonly property bool selected: cell.modelData.id === cell.selectedId
    radius: 8
    color: selected ? Colours.selectedOption : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: modelData.emoji
    Accessible.onPressAction: cell.picked(modelData.id)
    Text {
        anchors.centerIn: parent
        text: cell.modelData.shown
        textFormat: Text.PlainText
        font.pixelSize: Math.min(24, Math.round(cell.height * 0.66))
        color: Colours.text
    }
    // A mouse area takes the press and the release: a tap handler lets the release that
    // closes the picker reach the bubble under it, which opened its options.
    MouseArea {
        anchors.fill: parent
        onClicked: cell.picked(cell.modelData.id)
    }
}
