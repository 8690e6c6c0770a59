import QtQuick
import Tamsel

// A favourite: its picture, a play mark for what plays and its title; the kind's heart button
// is laid over its top start corner by its user.
Item {
    id: root
    property string cardTitle
    property string cardImage
    property bool playable: false
    // An article's title reads on its band over the picture.
    property bool article: false
    signal tap()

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
}
