import QtQuick
import QtQuick.Layouts
import Tamsel

// The loaded playlists under the underline tab bar: "Home", "Playlists", then one tab per
// playlist, each with its page below.
Item {
    id: root
    property VideosCubit cubit
    property CategoryVideosCubit playlists
    // The tab shown, shared by the bar and the pages.
    property int tab: 0

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.h(10)
        spacing: 0

        UnderlineTabBar {
            objectName: "videosTabs"
            Layout.fillWidth: true
            tabs: [qsTr("Home"), qsTr("Playlists")].concat(root.cubit ? root.cubit.categoryTitles : [])
            currentIndex: root.tab
            onSelected: index => root.tab = index
        }
        VideosTabBarView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            tab: root.tab
            cubit: root.cubit
            playlists: root.playlists
        }
    }
}
