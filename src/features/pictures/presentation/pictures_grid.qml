import QtQuick
import Tamsel

// Two columns of picture cards, 10 apart, 16 from the sides and 20 from the ends; each
// tile is 0.65 as wide as it is high. Tiles up to 5,000 points ahead are built early.
GridView {
    id: grid

    property PicturesCubit cubit

    readonly property real spacing: 10
    readonly property real aspect: 0.65

    clip: true
    // Half the spacing lies inside each cell, so the outer margins lose that half.
    topMargin: 20 - spacing / 2
    bottomMargin: 20 - spacing / 2
    leftMargin: 16 - spacing / 2
    rightMargin: 16 - spacing / 2
    cellWidth: Math.floor((width - leftMargin - rightMargin) / 2)
    cellHeight: (cellWidth - spacing) / aspect + spacing
    cacheBuffer: 5000
    model: cubit ? cubit.pictures : []

    delegate: Item {
        width: grid.cellWidth
        height: grid.cellHeight

        PictureCard {
            objectName: "pictureCard" + index
            anchors.fill: parent
            anchors.margins: grid.spacing / 2
            cubit: grid.cubit
            address: modelData
            padding: 20
        }
    }
}
