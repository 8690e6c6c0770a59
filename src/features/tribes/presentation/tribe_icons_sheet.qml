import QtQuick
import QtQuick.Controls
import Tamsel

// The badges a tribe may wear, four to a row; a tap chooses one and closes the sheet.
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
    background: Rectangle { color: Colours.tribeBackdrop; radius: 16 }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Pick Icon")
            font: Theme.font(16, 700)
            color: Colours.onAccent
        }
        AppLoading { visible: root.loading; width: parent.width; height: 120 }
        NoDataWidget { visible: !root.loading && root.count === 0; width: parent.width }
        GridView {
            objectName: "tribeIconsGrid"
            visible: !root.loading && root.count > 0
            width: parent.width
            height: parent.height - 60
            cellWidth: width / 4
            cellHeight: cellWidth * 70 / 58
            clip: true
            model: root.cubit !== null ? root.cubit.icons : []
            delegate: Item {
                required property var modelData
                required property int index
                width: GridView.view.cellWidth
                height: GridView.view.cellHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 6
                    radius: 8
                    color: Colours.tribeSurface
                    CachedImage {
                        anchors.fill: parent
                        anchors.margins: 6
                        imageUrl: modelData.icon
                        fit: Image.PreserveAspectFit
                    }
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Badge %1").arg(index + 1)
                    Accessible.onPressAction: {
                        root.cubit.selectTribeIcon(index)
                        root.close()
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.cubit.selectTribeIcon(index)
                            root.close()
                        }
                    }
                }
            }
        }
    }
}
