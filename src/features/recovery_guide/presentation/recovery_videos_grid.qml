import QtQuick
import Tamsel

// The guide's videos: two square cells a row, 8 apart.
GridView {
    id: grid

    property RecoveryGuideCubit cubit

    readonly property real spacing: 8
    readonly property real margin: 16

    clip: true
    topMargin: margin
    bottomMargin: margin
    leftMargin: margin
    rightMargin: margin
    cellWidth: (width - leftMargin - rightMargin) / 2
    cellHeight: cellWidth
    model: cubit ? cubit.videos : null

    delegate: Item {
        width: grid.cellWidth
        height: grid.cellHeight

        RecoveryVideoWidget {
            anchors.fill: parent
            // Half the spacing on each side of a cell: 8 between two cells.
            anchors.margins: grid.spacing / 2
            title: model.title
            thumbnail: model.thumbnail
            liked: model.liked
            onOpened: grid.cubit.openVideo(index)
            onLikeTapped: grid.cubit.toggleLike(index)
        }
    }
}
