import QtQuick
import Tamsel

// The heart at a favourite card's top start corner: a small white rounded box with a red filled
// heart that takes the item off the favourites.
Rectangle {
    id: root
    signal tap()

    objectName: "unlikeButton"
    anchors.top: parent.top
    anchors.left: parent.left
    anchors.margins: 6
    width: 30
    height: 30
    radius: 8
    color: Colours.onAccent
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Remove from Favorites")
    Accessible.onPressAction: root.tap()
    AppSVGImage { anchors.centerIn: parent; width: 18; height: 18; source: "qrc:/assets/icons/heart_filled.svg"; tint: Colours.favouriteHeart }
    MouseArea { anchors.fill: parent; onClicked: root.tap() }
}
