import QtQuick
import Tamsel

// The directory's body: the title band, the search field, the way to one's own tribe (for
// those who may view any tribe) and the tribe cards filling the rest.
Column {
    id: root
    property TribesCubit cubit: null
    property string title
    property bool hasTribe: false
    property bool viewsAnyTribe: false
    // Room kept free under the list for the page's bottom bar.
    property real bottomInset: 0
    signal tribeOpened(string tribeId)

    objectName: "tribesBody"
    spacing: 16

    TribesHeader {
        title: root.title
    }
    TribesSearchField {
        x: 16
        width: parent.width - 32
        cubit: root.cubit
    }
    AdminTribeButton {
        objectName: "viewMyTribeButton"
        x: 16
        width: parent.width - 32
        visible: root.hasTribe && root.viewsAnyTribe
        tribeId: root.cubit !== null ? root.cubit.userTribeId : ""
    }
    TribesList {
        width: parent.width
        height: parent.height - y - root.bottomInset
        cubit: root.cubit
        onOpened: (tribeId) => root.tribeOpened(tribeId)
    }
}
