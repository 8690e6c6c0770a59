import QtQuick
import QtQuick.Controls
import Qt5Compat.GraphicalEffects
import Tamsel

// The banner at the top of the window: `show(text, icon)` shows the icon and the text on a
// card rounded 8 with a soft shadow for three seconds (WidgetKit.topFlushBarMs). It is not
// modal: the page under it stays usable.
Popup {
    id: root
    property string text
    property url icon

    function show(message, picture) {
        text = message
        icon = picture
        open()
        life.restart()
    }

    readonly property real margin: 12

    parent: Overlay.overlay
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    x: margin
    y: margin
    width: parent ? parent.width - 2 * margin : 300
    padding: 14
    // Its text names it; opened without one, it is a notice.
    PopupAccessibleName { popup: root; name: root.text.length > 0 ? root.text : qsTr("Notice") }

    background: Item {
        DropShadow {
            anchors.fill: card
            source: card
            verticalOffset: 2
            radius: 8
            samples: 17
            color: Colours.topBannerShadow
        }
        Rectangle { id: card; objectName: "topFlushBarCard"; anchors.fill: parent; radius: 8; color: Theme.cardColor }
    }
    contentItem: Row {
        spacing: 10
        Image {
            objectName: "topFlushBarIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            source: root.icon
            sourceSize: Qt.size(56, 56)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "topFlushBarText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 38
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.font(14, 500)
            color: Theme.textTheme.bodyMedium.color
        }
    }

    Timer { id: life; interval: WidgetKit.topFlushBarMs(); onTriggered: root.close() }
}
