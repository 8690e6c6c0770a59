import QtQuick
import Tamsel

// The tribe cards: the search results in search mode, all tribes otherwise; a search that
// found nothing shows the empty view.
Item {
    id: root
    property TribesCubit cubit: null
    readonly property bool searchMode: cubit !== null && cubit.searchMode
    signal opened(string tribeId)

    ListView {
        id: list
        objectName: "tribesList"
        anchors.fill: parent
        clip: true
        spacing: 16
        topMargin: 16
        leftMargin: 16
        rightMargin: 16
        bottomMargin: 16
        model: root.cubit === null ? null : (root.searchMode ? root.cubit.searchResults : root.cubit.tribes)
        visible: !(root.searchMode && root.cubit !== null && root.cubit.searchResults.count === 0)
        delegate: TribeWidget {
            required tribeId
            required name
            required icon
            required members
            required capacity
            required cups
            width: ListView.view.width - 32
            onOpened: (id) => root.opened(id)
        }
    }
    NoDataWidget {
        objectName: "tribesSearchEmpty"
        width: parent.width
        // A search that did not go through finds nothing either.
        visible: !list.visible
    }
}
