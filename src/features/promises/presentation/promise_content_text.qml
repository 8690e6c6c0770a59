import QtQuick
import Tamsel

// A promise's text at 14. An administrator's long press lights it up and copies it when let
// go; a cancelled press only puts the light out.
Rectangle {
    id: root
    property string text
    property bool canCopy: false
    signal copyRequested()

    height: contentText.implicitHeight
    radius: 4
    color: Qt.alpha(Colours.promiseTextPressed, textPress.held ? 1 : 0)
    Behavior on color { ColorAnimation { duration: 100 } }
    Text {
        id: contentText
        objectName: "promiseContent"
        width: parent.width
        text: root.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.font(14, 400)
        color: Theme.textTheme.bodyMedium.color
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: root.copyRequested()
    }
    MouseArea {
        id: textPress
        property bool held: false
        anchors.fill: parent
        enabled: root.canCopy
        onPressAndHold: held = true
        onReleased: {
            if (held)
                root.copyRequested()
            held = false
        }
        onCanceled: held = false
    }
}
