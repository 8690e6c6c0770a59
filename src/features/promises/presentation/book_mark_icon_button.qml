import QtQuick
import Tamsel

// The bookmark icon, in the accent while the promise is saved.
AppSVGImage {
    id: root
    property bool bookmarked: false
    signal tap()
    objectName: "bookmarkButton"
    width: 20
    height: 20
    source: "qrc:/assets/icons/bookmark.svg"
    tint: bookmarked ? Colours.brandAccent : Theme.hintColor
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Save")
    Accessible.onPressAction: root.tap()
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
