import QtQuick
import Tamsel

// One kind of the favourites: asks for its first page when made, the next one whenever it
// is scrolled to its end, and shows the spinner, the error with a retry or the empty notice.
Item {
    id: root
    property int kind: 0
    property FavouritesCubit cubit
    property var model: null
    property int status: LoadStatus.Idle
    property string errorText
    property Component delegate

    readonly property int count: model ? model.count : 0

    Component.onCompleted: if (cubit) cubit.load(kind)

    AppLoading {
        visible: root.status === LoadStatus.Loading && root.count === 0
    }
    RetryErrorView {
        anchors.centerIn: parent
        width: parent.width - 32
        visible: root.status === LoadStatus.Failed
        message: root.errorText
        onRetry: root.cubit.load(root.kind)
    }
    NoDataWidget {
        anchors.centerIn: parent
        visible: root.status === LoadStatus.Loaded && root.count === 0
    }
    GridView {
        id: grid
        anchors.fill: parent
        anchors.margins: 12
        visible: root.count > 0 && root.status !== LoadStatus.Failed
        clip: true
        cellWidth: width / 2
        cellHeight: cellWidth
        model: root.model
        delegate: root.delegate
        footer: Item {
            width: grid.width
            height: root.status === LoadStatus.Loading && root.count > 0 ? 48 : 0
            AppSpinner { anchors.centerIn: parent; visible: parent.height > 0; color: Theme.primaryColor }
        }
        onContentYChanged: root.report()
        onContentHeightChanged: root.report()
        onHeightChanged: root.report()
    }
    function report() {
        if (cubit && grid.visible && grid.count > 0 && grid.contentHeight > 0)
            cubit.scroll(kind, grid.contentY - grid.originY, Math.max(0, grid.contentHeight - grid.height))
    }
}
