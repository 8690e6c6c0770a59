import QtQuick
import Tamsel

// The bar of the side pages: the kit's back button and the page title, in the app bar's colours.
Rectangle {
    id: root
    property string title
    property bool showBack: true
    property color titleColor: Theme.appBarForeground
    // False where the page is not a route of its own (a tab) or checks before it closes: back
    // only signals.
    property bool popsRoute: true
    // The back button's "go home" form: the main layout shows Home under the closed page.
    property bool goHome: false
    // The title in the middle of the bar (the back button keeps its place).
    property bool centreTitle: false
    signal backClicked()

    width: parent ? parent.width : 360
    height: 56
    color: Theme.appBarBackground

    DefaultBackButton {
        id: back
        objectName: "backButton"
        visible: root.showBack
        height: parent.height
        anchors.left: parent.left
        goHome: root.goHome
        // A page that is no route of its own (a tab), or that checks before leaving, is told.
        action: root.popsRoute ? null : function() { root.backClicked() }
    }
    Text {
        objectName: "pageTitle"
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: root.showBack ? back.right : parent.left
        anchors.leftMargin: root.showBack ? 0 : 16
        anchors.right: parent.right
        anchors.rightMargin: root.centreTitle && root.showBack ? back.width : 16
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: root.centreTitle ? Text.AlignHCenter : Text.AlignLeft
        font: root.title.length > 0 ? Theme.appBarTitle.font : Theme.font(16, 700)
        color: root.titleColor
    }
}
