import QtQuick
import QtQuick.Controls
import Tamsel

// The badges a tribe may wear: a handle with the back arrow and the title, then a card with
// the badges four to a row; a tap chooses one and closes the sheet.
Drawer {
    id: root
    PopupAccessibleName { popup: root; name: qsTr("Pick Icon") }
    property CreateTribeCubit cubit
    readonly property bool loading: cubit !== null && cubit.iconsStatus === LoadStatus.Loading
    readonly property int count: cubit !== null ? cubit.icons.length : 0

    edge: Qt.BottomEdge
    width: Overlay.overlay ? Overlay.overlay.width : 360
    height: Overlay.overlay ? Overlay.overlay.height * 0.8 : 600
    modal: true
    // Only the top corners are round: the lower half is square.
    background: Rectangle {
        color: Colours.tribeBackdrop
        radius: 16
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.height / 2; color: parent.color }
    }

    function choose(index) {
        root.cubit.selectTribeIcon(index)
        root.close()
    }

    TribeIconHandle {
        id: iconHandle
        objectName: "tribeIconHandle"
        width: parent.width
        onBack: root.close()
    }
    AppLoading {
        anchors.top: iconHandle.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.loading
    }
    NoDataWidget {
        anchors.top: iconHandle.bottom
        width: parent.width
        visible: !root.loading && root.count === 0
    }
    Rectangle {
        objectName: "tribeIconsCard"
        anchors.top: iconHandle.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        anchors.topMargin: 0
        visible: !root.loading && root.count > 0
        radius: 10
        color: Colours.tribeSurface
        GridView {
            objectName: "tribeIconsGrid"
            anchors.fill: parent
            anchors.margins: 16
            // Four cells to a row, 12 between them; a cell is 58 wide to 70 high.
            cellWidth: (width + 12) / 4
            cellHeight: (cellWidth - 12) * 70 / 58 + 12
            clip: true
            model: root.cubit !== null ? root.cubit.icons : []
            delegate: Item {
                required property var modelData
                required property int index
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                TribeIconWidget {
                    width: parent.width - 12
                    height: parent.height - 12
                    icon: modelData.icon
                    index: parent.index
                    onChosen: root.choose(parent.index)
                }
            }
        }
    }
}
