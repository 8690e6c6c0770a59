import QtQuick
import Tamsel

// One kind of the favourites: asks for its first page when made, the next one whenever it
// stands at its end, and shows the spinner, the error or the empty notice. A failed page
// shows its error in place of the grid.
PagedGridView {
    id: root
    property int kind: 0
    property FavouritesCubit cubit
    property int status: LoadStatus.Idle
    property string errorText

    readonly property int listed: model ? model.count : 0

    Component.onCompleted: if (cubit) cubit.load(kind)

    count: status === LoadStatus.Failed ? 0 : listed
    loading: status === LoadStatus.Loading
    failed: status === LoadStatus.Failed
    errorMessage: errorText
    namePrefix: objectName
    topMargin: 12
    bottomMargin: 12
    sideMargin: 12
}
