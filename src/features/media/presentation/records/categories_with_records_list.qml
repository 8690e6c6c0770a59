import QtQuick
import Tamsel

// Home of the sessions: every category with its first four sessions.
ListView {
    id: root
    property RecordsCubit cubit
    property RecordPlayerCubit player

    objectName: "categoriesWithRecords"
    clip: true
    spacing: 16
    model: cubit ? cubit.categories : null
    delegate: CategoryWithRecords {
        width: ListView.view.width
        cubit: root.cubit
        player: root.player
    }
}
