import QtQuick
import QtQuick.Controls
import Tamsel

// A page's app bar: the back arrow (it points to the start side) and an optional title.
// `back()` is emitted on a tap; the page decides what leaving means.
ToolBar {
    id: root
    property string title
    signal back()

    background: Rectangle { color: Theme.appBarBackground }
    height: 56

    ToolButton {
        id: backButton
        objectName: "backButton"
        anchors.left: parent.left
        anchors.leftMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.NoFocus
        Accessible.name: L.t("Back", "رجوع")
        contentItem: Text {
            // Follows the layout direction (L.isEnglish keeps the language it first saw).
            text: root.LayoutMirroring.enabled ? "\u2192" : "\u2190"
            font: Theme.font(22, 500)
            color: Theme.appBarForeground
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        onClicked: root.back()
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * 56
        visible: root.title.length > 0
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font: Theme.appBarTitle.font
        color: Theme.appBarTitle.color
    }
}
