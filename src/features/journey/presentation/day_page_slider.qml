import QtQuick
import QtQuick.Controls
import Tamsel

// A horizontal pager of the day's five cards, its dots and the swipe hint.
Item {
    id: root
    property var pages: []
    readonly property alias currentIndex: view.currentIndex
    signal pageChanged(int index)

    ListView {
        id: view
        objectName: "dayPager"
        anchors.top: parent.top
        anchors.bottom: dots.top
        anchors.bottomMargin: 14
        width: parent.width
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 250
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.pages
        onCurrentIndexChanged: root.pageChanged(currentIndex)
        delegate: Item {
            required property var modelData
            required property int index
            width: view.width
            height: view.height
            DayPageWidget {
                objectName: "dayPage" + index
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                page: modelData
            }
        }
    }

    Row {
        id: dots
        objectName: "pageDots"
        anchors.bottom: hint.top
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Repeater {
            model: root.pages.length
            Rectangle {
                required property int index
                readonly property bool active: index === view.currentIndex
                width: active ? 24 : 8
                height: 8
                radius: 4
                color: active ? Colours.onAccent : Colours.sliderDot
                Behavior on width { NumberAnimation { duration: 200 } }
                Accessible.role: Accessible.PageTab
                Accessible.name: qsTr("Page %1").arg(index + 1)
                Accessible.checkable: true
                Accessible.checked: active
                Accessible.onPressAction: view.currentIndex = index
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -4
                    onClicked: view.currentIndex = parent.index
                }
            }
        }
    }

    Text {
        id: hint
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Slide to show more")
        textFormat: Text.PlainText
        font: Theme.font(13, 500)
        color: Colours.onAccent
    }
}
