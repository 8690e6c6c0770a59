import QtQuick
import Tamsel

// A card of the edit page: the label with an optional copy icon, then the value; a tap runs
// `tap` when the card is tappable.
Rectangle {
    id: root
    property string label
    property string value
    property bool copyable: false
    property bool tappable: false
    default property alias content: extra.data
    signal tap()
    signal copy()

    implicitHeight: column.height + 24
    radius: 12
    color: Theme.colorScheme.onSecondary
    border.width: 1
    border.color: Colours.cardBorder

    // A tappable card is a button named by its label and value; another one is read as text.
    Accessible.role: tappable ? Accessible.Button : Accessible.StaticText
    Accessible.name: label + ": " + value
    Accessible.onPressAction: if (root.tappable) root.tap()

    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tap()
    }
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6
        Item {
            width: parent.width
            height: Math.max(labelText.height, 20)
            Text {
                id: labelText
                objectName: "cardLabel"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                textFormat: Text.PlainText
                font: Theme.font(12, 400)
                color: Theme.hintColor
            }
            Text {
                objectName: "copyIcon"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.copyable
                text: "\u29C9"
                font.pixelSize: 18
                color: Theme.primaryColor
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Copy")
                Accessible.onPressAction: root.copy()
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.copy()
                }
            }
        }
        Text {
            objectName: "cardValue"
            width: parent.width
            visible: root.value.length > 0
            text: root.value
            textFormat: Text.PlainText
            // On the leading side whatever the script of the value (mirrored in Arabic).
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            font: Theme.font(15, 700)
            color: Theme.textTheme.titleLarge.color
        }
        Column {
            id: extra
            width: parent.width
        }
    }
}
