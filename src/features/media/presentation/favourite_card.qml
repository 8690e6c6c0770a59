import QtQuick
import Tamsel

// A favourite: its picture, a play mark for what plays, its title, and the heart that takes
// it off the favourites.
Item {
    id: root
    property string cardTitle
    property string cardImage
    property bool playable: false
    // An article's title reads on its band over the picture.
    property bool article: false
    signal tap()
    signal unlike()

    Accessible.role: Accessible.Button
    Accessible.name: cardTitle
    Accessible.onPressAction: root.tap()
    MouseArea { anchors.fill: parent; onClicked: root.tap() }

    CachedImage {
        anchors.fill: parent
        imageUrl: root.cardImage
        borderRadius: 12
    }
    AppSVGImage {
        objectName: "favouritePlayMark"
        visible: root.playable
        anchors.centerIn: parent
        width: 36
        height: 36
        source: "qrc:/assets/icons/play.svg"
    }
    ArticleTitleWidget {
        visible: root.article
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height / 2
        bottomRadius: 12
        title: root.cardTitle
    }
    Text {
        visible: !root.article
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        // The title with an empty line under it.
        text: root.cardTitle + " \n"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font: Theme.font(12, 700)
        color: Colours.onAccent
    }
    Rectangle {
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
        Accessible.onPressAction: root.unlike()
        AppSVGImage { anchors.centerIn: parent; width: 18; height: 18; source: "qrc:/assets/icons/heart_filled.svg"; tint: Colours.favouriteHeart }
        MouseArea { anchors.fill: parent; onClicked: root.unlike() }
    }
}
