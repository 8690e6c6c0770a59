import QtQuick
import Tamsel

// The bar of the side pages: a back button and the page title, in the app bar's colours.
Rectangle {
    id: root
    property string title
    property bool showBack: true
    // False where the page is not a route of its own (a tab): back only signals.
    property bool popsRoute: true
    signal backClicked()

    function goBack() {
        if (root.popsRoute)
            Context.popRoute()
        root.backClicked()
    }

    width: parent ? parent.width : 360
    height: 56
    color: Theme.appBarBackground

    Item {
        id: back
        objectName: "backButton"
        visible: root.showBack
        width: 48
        height: parent.height
        anchors.left: parent.left
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Back")
        Accessible.onPressAction: root.goBack()
        DirectionalIcon {
            objectName: "backArrow"
            anchors.centerIn: parent
            width: 20
            height: 20
            back: true
            tint: Theme.appBarForeground
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.goBack()
        }
    }
    Text {
        objectName: "pageTitle"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.showBack ? back.right : parent.left
        anchors.leftMargin: root.showBack ? 0 : 16
        anchors.right: parent.right
        anchors.rightMargin: 16
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font: root.title.length > 0 ? Theme.appBarTitle.font : Theme.font(16, 700)
        color: Theme.appBarForeground
    }
}
