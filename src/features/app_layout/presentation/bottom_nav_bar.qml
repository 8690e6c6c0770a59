import QtQuick
import QtQuick.Layouts
import Tamsel

// The bottom bar of the five pages. Its selected colour is the brand colour, whatever
// primary colour the user chose.
Item {
    id: bar

    property var pages: []
    property int currentIndex: 0
    readonly property color selectedColor: Colours.brandAccent
    signal tapped(int index)

    implicitHeight: ScreenUtil.h(72)
    Accessible.role: Accessible.PageTabList

    // Clipped to rounded top corners.
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: -radius
        radius: ScreenUtil.r(16)
        color: Theme.colorScheme.onSecondary
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            model: bar.pages
            delegate: Item {
                id: item
                required property var modelData
                required property int index
                readonly property bool selected: index === bar.currentIndex
                objectName: "navItem" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.PageTab
                Accessible.name: item.modelData.title
                Accessible.checkable: true
                Accessible.checked: item.selected
                Accessible.onPressAction: bar.tapped(item.index)

                // The item's shape (unfilled), inside its own margins.
                Item {
                    id: shape
                    objectName: "navItemShape"
                    anchors.fill: parent
                    anchors.leftMargin: ScreenUtil.h(16)
                    anchors.rightMargin: ScreenUtil.h(16)
                    anchors.topMargin: ScreenUtil.w(10)
                    anchors.bottomMargin: ScreenUtil.w(10)
                }

                ColumnLayout {
                    anchors.centerIn: shape
                    spacing: ScreenUtil.h(4)
                    AppSVGImage {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: ScreenUtil.w(20)
                        implicitHeight: ScreenUtil.h(20)
                        source: item.modelData.icon
                        tint: item.selected ? bar.selectedColor : "transparent"
                    }
                    Text {
                        objectName: "navTitle"
                        Layout.alignment: Qt.AlignHCenter
                        text: item.modelData.title
                        textFormat: Text.PlainText
                        font: Theme.font(ScreenUtil.sp(11), item.selected ? 700 : 400)
                        color: item.selected ? bar.selectedColor : Theme.hintColor
                    }
                }

                MouseArea {
                    anchors.fill: shape
                    onClicked: bar.tapped(item.index)
                }
            }
        }
    }
}
