import QtQuick
import Tamsel

// "/app-colors": the 13 primary colours in a grid of three; the current one is checked.
Rectangle {
    id: page

    property var route
    readonly property var layoutCubit: route ? route.holder("layoutCubit") : null

    color: Theme.scaffoldBackground

    ShellAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTr("Change Primary Color")
    }

    // AppColorsBody
    GridView {
        id: grid
        objectName: "appColorsBody"
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        // With the cells' own 8: 16 of padding.
        anchors.leftMargin: ScreenUtil.w(8)
        anchors.rightMargin: ScreenUtil.w(8)
        anchors.topMargin: ScreenUtil.h(8)
        anchors.bottomMargin: ScreenUtil.h(8)
        boundsBehavior: Flickable.DragAndOvershootBounds
        cellWidth: width / 3
        cellHeight: cellWidth
        model: Theme.primaryPalette

        delegate: Item {
            id: cell
            required property var modelData
            required property int index
            readonly property bool selected: page.layoutCubit !== null && page.layoutCubit.appPrimaryColor === index
            objectName: "colorCell" + index
            width: grid.cellWidth
            height: grid.cellHeight

            Accessible.role: Accessible.RadioButton
            Accessible.name: qsTr("Color %1").arg(index + 1)
            Accessible.checkable: true
            Accessible.checked: selected
            Accessible.onPressAction: page.layoutCubit.changePrimaryColor(cell.index)

            Rectangle {
                anchors.fill: parent
                anchors.margins: ScreenUtil.w(8) // 16 between cells
                radius: ScreenUtil.r(8)
                color: cell.modelData
                AppSVGImage {
                    objectName: "colorCheck"
                    anchors.centerIn: parent
                    width: parent.width - 2 * ScreenUtil.w(32)
                    height: parent.height - 2 * ScreenUtil.w(32)
                    source: "qrc:/assets/icons/check_blue.svg"
                    tint: cell.selected ? Colours.onAccent : "transparent"
                    opacity: cell.selected ? 1 : 0
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: page.layoutCubit.changePrimaryColor(cell.index)
            }
        }
    }
}
