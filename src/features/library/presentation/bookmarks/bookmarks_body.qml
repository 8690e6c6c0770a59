import QtQuick
import Tamsel

// The bookmarks: the loader while they load, the error's word, the empty view, else a list of
// them, 16 around it, that bounces at its ends.
Item {
    id: root
    property BookmarksCubit cubit
    property bool fromBook: false
    readonly property int count: cubit ? cubit.count : 0

    AppLoading {
        objectName: "bookmarksLoading"
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Loading
    }
    ErrorContainer {
        objectName: "bookmarksError"
        anchors.centerIn: parent
        width: parent.width - 40
        visible: root.cubit !== null && root.cubit.status === LoadStatus.Failed
        message: root.cubit ? root.cubit.errorMessage : ""
    }
    NoDataWidget {
        objectName: "bookmarksEmpty"
        anchors.centerIn: parent
        visible: root.cubit !== null && root.count === 0 && root.cubit.status === LoadStatus.Loaded
    }
    ListView {
        objectName: "bookmarksList"
        anchors.fill: parent
        visible: root.count > 0
        clip: true
        topMargin: 16
        bottomMargin: 16
        spacing: 10
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.cubit ? root.cubit.bookmarks : null

        delegate: BookmarkWidget {
            x: 16
            width: ListView.view.width - 32
            cubit: root.cubit
            fromBook: root.fromBook
        }
    }
}
