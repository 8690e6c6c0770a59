import QtQuick
import Tamsel

// The best tribes in the server's order, on a card. The holder loads them once per room, as
// the tab is first shown.
Rectangle {
    id: root
    property MyTribeCubit cubit: null
    // A tribe's row was tapped: its details open.
    signal tribeTapped(string tribeId)

    objectName: "bestTribes"
    height: best.implicitHeight + 16
    radius: 12
    color: Colours.roomSheet
    Column {
        id: best
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 6
        Item {
            width: parent.width
            height: ScreenUtil.h(100)
            visible: root.cubit !== null && root.cubit.topStatus === LoadStatus.Loading
            AppLoading {}
        }
        Repeater {
            model: root.cubit ? root.cubit.topTribes : []
            delegate: BestTribeWidget {
                required property var modelData
                width: best.width
                rank: modelData.rank
                icon: modelData.icon
                name: modelData.name
                cups: modelData.cups
                onTapped: root.tribeTapped(modelData.id)
            }
        }
    }
}
