import QtQuick
import QtQuick.Controls
import Tamsel

// "/pictures": the pictures library in a grid; a picture opens full screen. The page loads
// nothing itself: the main layout loads the list when it opens.
Page {
    id: page
    title: qsTr("Pictures")
    Accessible.name: title

    property var route
    readonly property PicturesCubit cubit: route ? route.holder("picturesCubit") : null

    background: Rectangle { color: Theme.scaffoldBackground }
    header: SidePageAppBar { title: page.title }

    PicturesBody {
        anchors.fill: parent
        cubit: page.cubit
    }
}
