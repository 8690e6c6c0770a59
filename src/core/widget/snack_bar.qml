import QtQuick
import QtQuick.Controls
import Tamsel

// The floating snack bar at the bottom of the window: `show(text)` puts the text in it for two
// seconds (WidgetKit.snackBarMs); its corners are rounded 10, and a swipe down sends it away
// sooner. Showing it again while it is up shows the new text for two seconds more.
Popup {
    id: root
    property string text
    property color textColor: Colours.onAccent
    property color fillColor: Colours.linkPreviewBadge

    function show(message) {
        text = message
        dragOffset = 0
        open()
        life.restart()
    }

    property real dragOffset: 0
    readonly property real margin: 16

    parent: Overlay.overlay
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    x: margin
    y: parent ? parent.height - height - margin : 0
    width: parent ? parent.width - 2 * margin : 300
    padding: 14
    // Its text names it; opened without one, it is a notice.
    PopupAccessibleName { popup: root; name: root.text.length > 0 ? root.text : qsTr("Notice") }

    // While dragged, the bar follows the pointer down.
    background: Rectangle {
        objectName: "snackBarBox"
        color: root.fillColor
        radius: 10
        transform: Translate { y: root.dragOffset }
    }
    contentItem: Item {
        implicitHeight: label.implicitHeight
        transform: Translate { y: root.dragOffset }
        Text {
            id: label
            objectName: "snackBarText"
            width: parent.width
            text: root.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: root.textColor
            font: Theme.font(14, 400)
        }
        // A drag down moves the bar with the pointer; let go far enough down, it goes.
        MouseArea {
            objectName: "snackBarSwipe"
            // The swipe only hastens the bar's going: a screen reader leaves it to its time.
            Accessible.ignored: true
            anchors.fill: parent
            anchors.margins: -root.padding
            property real startY: 0
            onPressed: (mouse) => startY = mapToItem(null, mouse.x, mouse.y).y
            onPositionChanged: (mouse) => root.dragOffset = Math.max(0, mapToItem(null, mouse.x, mouse.y).y - startY)
            onReleased: {
                if (WidgetKit.snackBarSwipedAway(root.dragOffset, root.height))
                    root.close()
                root.dragOffset = 0
            }
            onCanceled: root.dragOffset = 0
        }
    }

    Timer { id: life; interval: WidgetKit.snackBarMs(); onTriggered: root.close() }
}
