import QtQuick
import Tamsel

// One kind of the favourites: asks for its first page when its tab first shows, the next one
// whenever it stands at its end, and shows the spinner, the error or the empty notice. A failed page
// shows its error in place of the grid.
PagedGridView {
    id: root
    property int kind: 0
    property FavouritesCubit cubit
    property int status: LoadStatus.Idle
    property string errorText

    readonly property int listed: model ? model.count : 0

    // The tab is made when it first shows; it then stays.
    property bool made: false
    function makeOnce() {
        if (!made && visible && cubit) {
            made = true
            cubit.load(kind)
        }
    }
    Component.onCompleted: makeOnce()
    onVisibleChanged: makeOnce()

    count: status === LoadStatus.Failed ? 0 : listed
    loading: status === LoadStatus.Loading
    failed: status === LoadStatus.Failed
    errorMessage: errorText
    namePrefix: objectName
    topMargin: 16
    bottomMargin: 16
    sideMargin: 16
    spacing: 8
}
