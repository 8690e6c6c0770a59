import QtQuick
import Tamsel

// The library's scrollable tab bar (media sections, articles, books): the tabs start at the
// reading edge and scroll sideways, the chosen one is underlined across its whole width in
// the primary colour; its sizes follow the screen. The bar owns no index: the caller keeps the
// current tab (shared with the page view below it) in `currentIndex` and moves it on
// `selected(index)`.
//
//     UnderlineTabBar {
//         tabs: [qsTr("Home"), qsTr("Playlists")]
//         currentIndex: pages.currentIndex
//         onSelected: index => pages.currentIndex = index
//     }
Item {
    id: root

    // The tab captions, in order.
    property var tabs: []
    // The caller's current tab; -1 underlines none.
    property int currentIndex: 0

    signal selected(int index)

    readonly property int count: list.count

    implicitWidth: list.contentWidth + 2 * ScreenUtil.w(5)
    implicitHeight: 2 * ScreenUtil.h(4) + ScreenUtil.h(36)
    Accessible.role: Accessible.PageTabList

    ListView {
        id: list
        objectName: "underlineTabList"
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(5)
        anchors.rightMargin: ScreenUtil.w(5)
        anchors.topMargin: ScreenUtil.h(4)
        anchors.bottomMargin: ScreenUtil.h(4)
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.DragAndOvershootBounds
        clip: true
        model: root.tabs
        currentIndex: root.currentIndex
        highlightFollowsCurrentItem: false
        // Keeps the chosen tab in sight when the caller moves the index.
        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)

        delegate: Item {
            id: tab
            required property int index
            required property var modelData
            readonly property bool chosen: index === root.currentIndex

            objectName: "underlineTab" + index
            width: caption.implicitWidth + 2 * ScreenUtil.w(10)
            height: list.height
            Accessible.role: Accessible.PageTab
            Accessible.name: caption.text
            Accessible.checkable: true
            Accessible.checked: chosen
            Accessible.onPressAction: root.selected(index)

            Text {
                id: caption
                anchors.centerIn: parent
                text: String(tab.modelData)
                textFormat: Text.PlainText
                font: Theme.font(ScreenUtil.sp(12), Theme.textTheme.headlineMedium.weight)
                color: tab.chosen ? Theme.primaryColor : Theme.colors.mutedText
            }
            Rectangle {
                objectName: "underline"
                visible: tab.chosen
                anchors.bottom: parent.bottom
                width: parent.width
                height: ScreenUtil.h(2)
                color: Theme.primaryColor
            }
            MouseArea { anchors.fill: parent; onClicked: root.selected(tab.index) }
        }
    }
}
