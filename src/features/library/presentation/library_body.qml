import QtQuick
import QtQuick.Layouts
import Tamsel

// The library's categories: the tab bar over the tabs' pages, within the download's listener.
LibraryBlocListener {
    id: root

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        LibraryTabBar {
            id: tabs
            Layout.fillWidth: true
            cubit: root.cubit
        }
        LibraryTabBarView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            cubit: root.cubit
        }
    }
}
